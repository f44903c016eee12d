// A capture worker's settings: taken from the state when a source opens, changed by control
// messages, and what they switch on in a render.

#include "input/sources/capture_settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "input/sources/live_marker_feed.h"
#include "input/sources/single_frame_reply.h"

namespace nrv::input {
namespace {

using imaging::RenderOutput;

// The first test fills a StateHolders over a temporary folder, turns it into a CaptureSettings and
// checks both the values taken over and the list of outputs those values ask a render for. The
// second feeds control messages one by one to CaptureWorkerState::apply and compares the result
// with a hand-changed copy of the same start state. The third attaches a LiveMarkerFeed to the
// holders, changes the state step by step and compares the messages it pushed with what
// liveMarkersOf reports.
TEST(CaptureSettings, AreTakenFromTheSettingsTheMaskAndTheDisplayToggles) {
  QTemporaryDir folder;
  core::StateHolders holders([&] { return std::optional<QString>(folder.path()); });
  holders.settings.update([](core::AppSettings settings) {
    // The layout repeats rgbParade and puts it before luma. The kinds must still equal the set of
    // luma and rgbParade, so a scope shown twice is rendered once.
    settings.scopeLayout = {core::ScopeTypes::rgbParade, core::ScopeTypes::luma,
                            core::ScopeTypes::rgbParade};
    settings.squareScopeType = core::SquareScopeTypes::chroma;
    settings.colorSpaceOverride = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020;
    settings.peakingEnabled = true;
    settings.peakingColor = {10, 20, 30, 40};
    settings.zebraThreshold = 0.9;
    return settings;
  });
  holders.mask.set(core::MaskState{{1, 2, 3, 4}, true});
  // The zebra switch lives in the view options while its threshold lives in the app settings;
  // captureSettingsFrom brings the two together.
  holders.viewOptions.update([](core::ViewOptions options) {
    options.zebra = true;
    return options;
  });

  const CaptureSettings settings = captureSettingsFrom(holders);
  EXPECT_EQ(settings.app, holders.settings.value());
  EXPECT_EQ(settings.scopeKinds,
            (ScopeKindSet{core::ScopeTypes::luma, core::ScopeTypes::rgbParade}));
  EXPECT_EQ(settings.mask, (core::MaskState{{1, 2, 3, 4}, true}));
  EXPECT_TRUE(settings.zebraEnabled);
  // Vectors compare in order, so the sequence counts too: the luma waveform comes before the
  // parade although the layout named the parade first. The chroma square scope asks for the
  // chromaticity output.
  EXPECT_EQ(
      wantedOutputs(settings),
      (std::vector{RenderOutput::picture, RenderOutput::falseColor, RenderOutput::lumaWaveform,
                   RenderOutput::rgbParade, RenderOutput::chromaticity}));
  // The temporary folder is deleted at the end of the test, so saves into it must be finished
  // before that.
  holders.settings.waitForSaves();
}

TEST(CaptureWorkerState, EachControlMessageChangesOnlyWhatItNames) {
  CaptureWorkerState start;
  auto reply = std::make_shared<SingleFrameReply>([](std::optional<RawFrame>) {});

  // A message is paired with the change it should make to a copy of the start state. Whatever the
  // change leaves out is expected to stay as it was.
  struct Case {
    const char* what;
    CaptureControl message;
    std::function<void(CaptureWorkerState&)> expect;
  };
  const std::vector<Case> cases = {
      {"end", CaptureCommand::end, [](CaptureWorkerState& s) { s.ended = true; }},
      {"pause", CaptureCommand::pause, [](CaptureWorkerState& s) { s.paused = true; }},
      {"scope kinds", ScopeKindSet{core::ScopeTypes::yuvParade},
       [](CaptureWorkerState& s) { s.settings.scopeKinds = {core::ScopeTypes::yuvParade}; }},
      {"square scope", core::SquareScopeTypes::diamond,
       [](CaptureWorkerState& s) {
         s.settings.app.squareScopeType = core::SquareScopeTypes::diamond;
       }},
      {"mask from its corner and size", maskFromTopLeft(10, 20, 30, 40, true),
       [](CaptureWorkerState& s) {
         // The far edges are sums of corner and size: 20 + 30 = 50 and 10 + 40 = 50.
         s.settings.mask = {{20, 10, 50, 50}, true};
       }},
      {"peaking colour only", core::PeakingUpdate{.color = core::ColorF{1.0, 0.0, 0.0, 0.5}},
       [](CaptureWorkerState& s) {
         // Colour parts from 0 to 1 become bytes: 0.5 * 255 = 127.5, which rounds to 128. The
         // fields left empty in the update must not touch the switch or the method.
         s.settings.app.peakingColor = {255, 0, 0, 128};
       }},
      {"peaking switch and method",
       core::PeakingUpdate{.enabled = true,
                           .edgeDetectionMethod =
                               core::nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian},
       [](CaptureWorkerState& s) {
         s.settings.app.peakingEnabled = true;
         s.settings.app.edgeDetectionMethod =
             core::nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian;
       }},
      {"zebra", ZebraChange{true, 0.6},
       [](CaptureWorkerState& s) {
         // One message changes two places: the switch beside the app settings and the threshold
         // inside them.
         s.settings.zebraEnabled = true;
         s.settings.app.zebraThreshold = 0.6;
       }},
      {"single frame", FrameRequest{reply}, [&](CaptureWorkerState& s) { s.frameRequest = reply; }},
      {"colour space", core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt601,
       [](CaptureWorkerState& s) {
         s.settings.app.colorSpaceOverride = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt601;
       }},
  };
  for (const Case& c : cases) {
    // A fresh copy for every case keeps one message from building on another.
    CaptureWorkerState actual = start;
    actual.apply(c.message);
    CaptureWorkerState expected = start;
    c.expect(expected);
    EXPECT_EQ(actual.settings, expected.settings) << c.what;
    EXPECT_EQ(actual.ended, expected.ended) << c.what;
    EXPECT_EQ(actual.paused, expected.paused) << c.what;
    // The pointers are compared, so the state must hold the very reply that was sent.
    EXPECT_EQ(actual.frameRequest, expected.frameRequest) << c.what;
  }

  // Resume is tried after a pause, so that there is something for it to undo.
  CaptureWorkerState paused = start;
  paused.apply(CaptureCommand::pause);
  paused.apply(CaptureCommand::resume);
  EXPECT_FALSE(paused.paused);
}

// The workers sample only the markers the live picture shows, and hear of each change of that
// list once.
TEST(LiveMarkers, AreTheShownMarkersOnTheLiveSideAndEachChangeIsSentOnce) {
  QTemporaryDir folder;
  core::StateHolders holders([&] { return std::optional<QString>(folder.path()); });
  std::vector<CaptureControl> sent;
  // Declared after the holders and the list, the feed is destroyed before both, and its callback
  // cannot outlive what it writes to.
  const LiveMarkerFeed feed(holders,
                            [&](const CaptureControl& message) { sent.push_back(message); });
  holders.colorPicker.set(
      core::ColorPickerData{{{1, {{}, {0.25, 0.5}}}, {2, {{}, {0.75, 0.5}}}}, std::nullopt});
  EXPECT_TRUE(liveMarkersOf(holders).empty()) << "the picker is hidden";
  holders.uiState.update([](core::UIState state) {
    state.showColorPicker = true;
    return state;
  });
  EXPECT_TRUE(liveMarkersOf(holders).empty()) << "no textures yet";
  // The list was empty before and after these updates, so there was no change to send.
  EXPECT_TRUE(sent.empty());
  holders.uiState.update([](core::UIState state) {
    // The last missing condition: the list goes from empty to both markers, which is the first
    // message.
    state.texturesInitialized = true;
    return state;
  });
  const LiveMarkers both{{1, {0.25, 0.5}}, {2, {0.75, 0.5}}};
  EXPECT_EQ(liveMarkersOf(holders), both);
  holders.viewOptions.update([](core::ViewOptions options) {
    options.overlayEnabled = true;
    options.overlayMode = core::OverlayMode::splitVertical;
    // The split lies at x = 0.5. Marker 1 at 0.25 falls on the still's side and marker 2 at 0.75
    // on the live side, so the list shrinks and a second message goes out.
    options.splitPosition = 0.5;
    return options;
  });
  const LiveMarkers right{{2, {0.75, 0.5}}};
  EXPECT_EQ(liveMarkersOf(holders), right) << "marker 1 lies on the still";
  holders.viewOptions.update([](core::ViewOptions options) {
    options.zebra = true;  // changes nothing the markers depend on
    return options;
  });
  // An exact match also shows that the zebra update sent nothing.
  const std::vector<CaptureControl> expected{both, right};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(captureSettingsFrom(holders).liveMarkers, right)
      << "a worker that starts now takes them too";
}

}  // namespace
}  // namespace nrv::input
