// What a rendered frame changes in the state: statistics, timing, timecode, colour picker.

#include "input/frames/frame_state_update.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"
#include "input/sources/tests/capture_test_support.h"

namespace nrv::input {
namespace {

using namespace std::chrono_literals;
namespace ids = imaging::texture_ids;

// Gives each test its own state holders, texture registry and list of reads, so frame counts and
// recorded reads start afresh. Tests set the state up through the holders, call the function under
// test with recordingReader, then look at the holders and at reads.
class FrameStateUpdate : public ::testing::Test {
 protected:
  void SetUp() override { imaging::testing::useTemporaryHome(); }

  // Registers the two picture slots as showing frames of these sizes.
  void showPictures(int liveWidth, int liveHeight, int stillWidth, int stillHeight) {
    for (const auto& [slot, width, height] :
         {std::tuple{ids::picture, liveWidth, liveHeight},
          std::tuple{ids::pictureReference, stillWidth, stillHeight}}) {
      imaging::registerTexture(textures.channel, slot);
      textures.registry.publish(slot, imaging::TextureSlot{slot + 1, width, height, nullptr});
    }
    // Set once both slots are published: without this flag the colour refresh reads nothing, which
    // the last test checks before it calls showPictures.
    holders.uiState.update([](core::UIState state) {
      state.texturesInitialized = true;
      return state;
    });
  }

  // Answers each read with a colour that tells where it read, and remembers the reads.
  PixelColorReader recordingReader() {
    // The colour encodes the read: pixel 10, 5 of the still gives {10, 5, 1, 255, 0, 0, 0}.
    // Coordinates are cut to 8 bits, so pictures must stay within 256 pixels a side for the
    // colours to tell places apart; reads keeps the full numbers. The reader holds this fixture's
    // pointer and must not outlive it.
    return [this](int x, int y, bool fromReference) {
      reads.emplace_back(x, y, fromReference);
      return core::PixelColor{static_cast<std::uint8_t>(x),
                              static_cast<std::uint8_t>(y),
                              static_cast<std::uint8_t>(fromReference ? 1 : 0),
                              255,
                              0,
                              0,
                              0};
    };
  }

  // Declared before holders, whose path callback uses it: members are built in this order and
  // destroyed in reverse, so the directory exists for as long as the holders do.
  QTemporaryDir supportDirectory;
  core::StateHolders holders{[this] { return std::optional<QString>(supportDirectory.path()); }};
  imaging::testing::TestTextures textures;
  std::vector<std::tuple<int, int, bool>> reads;
};

TEST_F(FrameStateUpdate, AFrameReplacesTheStatisticsAndAddsItsRenderTime) {
  // Size, frame rate, FourCC, aspect ratio and timecode, in that order.
  const FrameFigures figures{
      {1920.0, 1080.0}, 25.0, 0x32767579u, 1920.0 / 1080.0, core::DeckLinkTimecode{1, 2, 3, 4}};
  applyFrameToState(holders, textures.registry, figures, 4200us, {}, recordingReader());

  const core::SourceStats& stats = holders.sourceStats.value();
  EXPECT_EQ(stats.frameSize, (core::SizeF{1920.0, 1080.0}));
  EXPECT_EQ(stats.frameRate, 25.0);
  EXPECT_EQ(stats.fourCC, 0x32767579u);
  EXPECT_EQ(stats.aspectRatio, 1920.0 / 1080.0);
  EXPECT_EQ(holders.frameTiming.value().frameCount, 1u);
  EXPECT_EQ(holders.frameTiming.value().lastRenderDuration, 4200us);
  EXPECT_EQ(holders.timecode.value(),
            std::optional<core::Timecode>(core::DeckLinkTimecode{1, 2, 3, 4}));
  EXPECT_TRUE(reads.empty()) << "the colour picker is not shown";

  // A kind that knows no pixel format keeps the one shown; one without a timecode clears it.
  applyFrameToState(holders, textures.registry,
                    FrameFigures{{640.0, 480.0}, 30.0, std::nullopt, 0.0, std::nullopt}, 1000us, {},
                    recordingReader());
  // The second frame replaced the size but brought no FourCC, so the first frame's value stays.
  EXPECT_EQ(holders.sourceStats.value().fourCC, 0x32767579u);
  EXPECT_EQ(holders.sourceStats.value().frameSize, (core::SizeF{640.0, 480.0}));
  EXPECT_EQ(holders.timecode.value(), std::nullopt);
  // The count adds up over frames, unlike the statistics, which are replaced.
  EXPECT_EQ(holders.frameTiming.value().frameCount, 2u);
}

TEST_F(FrameStateUpdate, TheShownColourPickerSamplesEachMarkerFromItsSideOfTheSplit) {
  // The two sizes differ so that a wrong scale shows: marker 1 at 0.25, 0.25 is pixel 10, 5 on the
  // 40 x 20 still, but would be 50, 25 on the 200 x 100 live picture.
  showPictures(200, 100, 40, 20);
  holders.viewOptions.update([](core::ViewOptions options) {
    options.overlayEnabled = true;
    options.overlayMode = core::OverlayMode::splitVertical;
    // The split at 0.5 puts marker 1 (x 0.25) on the still and marker 2 (x 0.9) on the live
    // picture.
    options.splitPosition = 0.5;
    return options;
  });
  // Both markers start with an empty colour, so any colour found later was set by this frame. The
  // last value is the selected marker.
  holders.colorPicker.set(
      core::ColorPickerData{{{1, {{}, {0.25, 0.25}}}, {2, {{}, {0.9, 0.9}}}}, 2});
  holders.uiState.update([](core::UIState state) {
    state.showColorPicker = true;
    return state;
  });

  // The reader's colours end in three zeros, so 6, 5, 4 can only come from the sample handed in
  // with the frame.
  const core::PixelColor fromFrame{9, 8, 7, 255, 6, 5, 4};
  applyFrameToState(holders, textures.registry, FrameFigures{}, 0us, {{2, {0.9, 0.9}, fromFrame}},
                    recordingReader());

  const std::vector<std::tuple<int, int, bool>> expected{{10, 5, true}};
  // A single entry also shows that marker 2 was not read through the reader.
  EXPECT_EQ(reads, expected)
      << "marker 1 lies left of the split, on the still; it scales by the still's size";
  const core::ColorPickerData& data = holders.colorPicker.value();
  EXPECT_EQ(*core::findMarker(data, 1),
            (core::ColorPickerMarkerData{{10, 5, 1, 255, 0, 0, 0}, {0.25, 0.25}}));
  EXPECT_EQ(*core::findMarker(data, 2), (core::ColorPickerMarkerData{fromFrame, {0.9, 0.9}}))
      << "a live marker takes the sample read from the frame itself";
  // Writing new colours must leave the user's selection as it was.
  EXPECT_EQ(data.selectedMarkerIndex, 2);
}

TEST_F(FrameStateUpdate, ALiveMarkerMovedSinceTheFrameKeepsItsColourUntilTheNextFrame) {
  showPictures(200, 100, 40, 20);
  const core::PixelColor before{1, 1, 1, 255, 1, 1, 1};
  holders.colorPicker.set(core::ColorPickerData{{{4, {before, {0.6, 0.6}}}}, std::nullopt});
  holders.uiState.update([](core::UIState state) {
    state.showColorPicker = true;
    return state;
  });
  const core::PixelColor atOldPlace{200, 0, 0, 255, 0, 0, 0};
  const core::PixelColor atNewPlace{0, 200, 0, 255, 0, 0, 0};
  // A sample counts only if both marker index and position match: the first has the right index at
  // another place, the second the right place under another index. The cases share one state, so
  // the matching one comes last; run earlier, it would replace the colour that the other two
  // expect to find.
  for (const auto& [samples, shown] :
       {std::pair{std::vector<MarkerSample>{{4, {0.2, 0.2}, atOldPlace}},
                  before},  // taken before the move
        std::pair{std::vector<MarkerSample>{{5, {0.6, 0.6}, atOldPlace}},
                  before},  // another marker's
        std::pair{std::vector<MarkerSample>{{4, {0.6, 0.6}, atNewPlace}}, atNewPlace}}) {
    applyFrameToState(holders, textures.registry, FrameFigures{}, 0us, samples, recordingReader());
    EXPECT_EQ(core::findMarker(holders.colorPicker.value(), 4)->data, shown);
  }
  EXPECT_TRUE(reads.empty()) << "live markers are never read on the UI thread";
}

TEST_F(FrameStateUpdate,
       MarkersOnTheStillAreReadUnscaledBeforeItHasASizeAndNotAtAllWithoutTextures) {
  holders.viewOptions.update([](core::ViewOptions options) {
    options.overlayEnabled = true;
    options.overlayMode = core::OverlayMode::splitVertical;
    // With the split at 0.75 the marker at x 0.5 lies on the still, the side that goes through the
    // reader.
    options.splitPosition = 0.75;
    return options;
  });
  holders.colorPicker.set(core::ColorPickerData{{{3, {{}, {0.5, 0.5}}}}, std::nullopt});
  // Called directly and not through applyFrameToState, so no frame, statistics or timing take
  // part. Overlay and marker are already in place; only the textures are missing.
  refreshColorPickerSamples(holders, textures.registry, {}, recordingReader());
  EXPECT_TRUE(reads.empty()) << "no textures yet";

  // With 0 x 0 pictures the marker at 0.5, 0.5 is still read, once, at pixel 0, 0 of the still.
  showPictures(0, 0, 0, 0);
  refreshColorPickerSamples(holders, textures.registry, {}, recordingReader());
  const std::vector<std::tuple<int, int, bool>> expected{{0, 0, true}};
  EXPECT_EQ(reads, expected);
}

}  // namespace
}  // namespace nrv::input
