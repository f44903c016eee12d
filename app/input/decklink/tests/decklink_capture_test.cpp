// The DeckLink capture worker end to end: the source opens, frames of the simulated device are
// rendered by the real renderer into the textures and the state, the mask and a format change
// change the next render, and the source stops. Pause, single frames and the scope-kind set
// are tested for every kind at once (input/sources/tests/capture_loop_test.cpp).

#include "decklink_test_support.h"
#include "imaging/textures/texture_ids.h"

namespace nrv::input::testing {
namespace {

namespace ids = imaging::texture_ids;

TEST_F(DeckLinkCaptureTest, AnOpenedDeviceShowsItsFramesAndStateUntilItStops) {
  listedService();
  SlotWatch picture(captures.textures.registry, ids::picture);
  SlotWatch luma(captures.textures.registry, ids::lumaWaveform);
  ASSERT_TRUE(open(kDeviceId));
  ASSERT_TRUE(switcher.selected().value());
  EXPECT_EQ(switcher.selected().value()->name, "Sim NTSC");
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::main,
                      "Opening DeckLink Source [DeckLinkDevice] DeckLinkDevice(name: Sim NTSC"));
  ASSERT_TRUE(picture.waitFor(5));
  ASSERT_TRUE(luma.waitFor(1));

  EXPECT_EQ(picture.last().width, 720);
  EXPECT_EQ(picture.last().height, 486);
  EXPECT_EQ(luma.last().width, 580);
  const core::SourceStats& stats = holders.sourceStats.value();
  EXPECT_EQ(stats.frameSize, (core::SizeF{720.0, 486.0}));
  EXPECT_EQ(stats.fourCC, 0x32767579u) << "8-bit 4:2:2";
  // The expected ratio is that of the pixel counts, 720 / 486 or about 1.48, not the 4:3 shape in
  // which NTSC is displayed.
  EXPECT_DOUBLE_EQ(*stats.aspectRatio, 720.0 / 486.0);
  EXPECT_DOUBLE_EQ(stats.frameRate, 30000.0 / 1001.0);
  EXPECT_TRUE(holders.timecode.value().has_value());
  EXPECT_GT(holders.frameTiming.value().frameCount, 0u);
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink,
                      "Updated Decklink Stream with new display mode:\n\tField Dominance: Lower "
                      "Field First\n\tInput "
                      "Flags: Enable Format Detection\n\tPixel Format: 8BitYUV\n\tFramerate: "
                      "30000/1001\n\tDisplay Mode NTSC"));
  // Checked before the stop, so it covers opening and running but no error that stopping might
  // log.
  EXPECT_FALSE(log.has(LogLevel::error, LogServices::decklink, "DeckLink Capture Error: "))
      << log.dump();

  // A requested stop has to clear both sides: the simulated input is neither streaming nor
  // enabled, and the selection and the statistics are back at their empty values.
  ASSERT_TRUE(stopAll());
  EXPECT_FALSE(service->isCaptureRunning());
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "Ended Capturing"));
  EXPECT_FALSE(sim::inputStatus(kDeviceId).streaming);
  EXPECT_FALSE(sim::inputStatus(kDeviceId).enabled);
  EXPECT_EQ(switcher.selected().value(), std::nullopt);
  EXPECT_EQ(holders.sourceStats.value(), core::SourceStats{});
}

TEST_F(DeckLinkCaptureTest, TheMaskLimitsTheWaveformToItsColumns) {
  listedService();
  ASSERT_TRUE(open(kDeviceId));
  SlotWatch luma(captures.textures.registry, ids::lumaWaveform);
  ASSERT_TRUE(luma.waitFor(2));
  // The baseline for the mask: without it, the check after masking could pass on a signal that
  // never draws beyond 40.
  EXPECT_TRUE(drawsRightOf(*luma.last().image, 40)) << "the whole frame fills the waveform";

  captures.services.sendCaptureControl(
      core::MaskState{{0.0, 0.0, 16.0, 486.0}, true});  // the left 16 of 720 columns
  // More than one image is awaited, because one already under way when the control is sent can
  // still show the old state.
  ASSERT_TRUE(luma.waitFor(3));
  // If the 720 columns spread evenly over a waveform 580 wide, the left 16 reach to about 13, well
  // short of 40.
  EXPECT_FALSE(drawsRightOf(*luma.last().image, 40));
  // Something must still be drawn, or a mask that blanked the whole waveform would pass the check
  // above.
  EXPECT_TRUE(drawsRightOf(*luma.last().image, 0));

  // The rectangle stays the same and only the flag changes, so the return of the other columns
  // shows that the flag alone switches the mask off.
  captures.services.sendCaptureControl(core::MaskState{{0.0, 0.0, 16.0, 486.0}, false});
  ASSERT_TRUE(luma.waitFor(3));
  EXPECT_TRUE(drawsRightOf(*luma.last().image, 40));
}

TEST_F(DeckLinkCaptureTest, AFormatChangeMidCaptureIsLoggedAndFollowed) {
  listedService();
  ASSERT_TRUE(open(kDeviceId));
  SlotWatch picture(captures.textures.registry, ids::picture);
  ASSERT_TRUE(picture.waitFor(2));

  sim::SimSignal pal = sim::captureDevice(kDeviceId, "").signal;
  pal.mode = sim::DisplayMode::pal;
  sim::changeSignal(kDeviceId, pal);
  // Waits for the height rather than for a number of images, since frames of the old format may
  // still arrive. The width cannot tell the formats apart: it is 720 in both, while the height
  // goes from 486 to 576.
  ASSERT_TRUE(processEventsUntil([&] { return picture.last().height == 576; }, 20000));
  EXPECT_EQ(picture.last().width, 720);
  ASSERT_TRUE(picture.waitFor(2));  // the first new frame may come with the old rate
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink,
                      "Updated Decklink Stream with new display mode:\n\tField Dominance: Upper "
                      "Field First\n\tInput "
                      "Flags: Enable Format Detection\n\tPixel Format: 8BitYUV\n\tFramerate: "
                      "25000/1000\n\tDisplay Mode PAL"));
  // The log keeps the raw pair, 25000/1000, while the statistics hold its quotient, 25.0.
  EXPECT_DOUBLE_EQ(holders.sourceStats.value().frameRate, 25.0);
}

TEST_F(DeckLinkCaptureTest, OfTwoQuickOpeningsTheLastDeviceRuns) {
  sim::setDevices({ntscDevice(kDeviceId, "Sim A"), ntscDevice(kOtherDeviceId, "Sim B")});
  listedService();
  // No events are processed between the two calls, so the second request follows before the test
  // has waited for any result of the first.
  switcher.openSource({.deckLinkPersistentId = kDeviceId});
  bool opened = false;
  switcher.openSource({.deckLinkPersistentId = kOtherDeviceId}, [&] { opened = true; });
  ASSERT_TRUE(processEventsUntil([&] { return opened; }));
  SlotWatch picture(captures.textures.registry, ids::picture);
  ASSERT_TRUE(picture.waitFor(2));
  // The first device must not stay enabled, whether or not its capture ever got as far as
  // starting.
  EXPECT_FALSE(sim::inputStatus(kDeviceId).enabled);
  EXPECT_TRUE(sim::inputStatus(kOtherDeviceId).streaming);
  EXPECT_EQ(switcher.selected().value()->name, "Sim B");
}

}  // namespace
}  // namespace nrv::input::testing
