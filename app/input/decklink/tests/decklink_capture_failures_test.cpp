// The DeckLink capture worker when things go wrong: the device is in use, the start fails
// half-way, the format cannot be rendered, the worker fails, or the capture stops under it.
// Every time the capture is stopped, the end reaches the UI thread and the next start works.

#include "decklink_test_support.h"
#include "imaging/textures/texture_ids.h"
#include "input/decklink/decklink_binding.h"

namespace nrv::input::testing {
namespace {

namespace ids = imaging::texture_ids;
using nrv::sim::decklink::SimCall;

class DeckLinkCaptureFailureTest : public DeckLinkCaptureTest {
 protected:
  bool ended() {
    return processEventsUntil(
        [&] { return log.has(LogLevel::info, LogServices::decklink, "Ended Capturing"); });
  }
  // The device shows frames again after a fresh open.
  bool opensAgain() {
    SlotWatch picture(captures.textures.registry, ids::picture);
    return open(kDeviceId) && picture.waitFor(2);
  }
};

TEST_F(DeckLinkCaptureFailureTest, ADeviceInUseGivesOneErrorAndEnds) {
  listedService();
  sim::failCall({.call = SimCall::enableVideoInput, .result = nrv::com::E_FAIL, .times = 1});
  ASSERT_TRUE(open(kDeviceId));
  ASSERT_TRUE(ended());
  EXPECT_TRUE(
      log.has(LogLevel::error, LogServices::decklink,
              "DeckLink Capture Error: ERROR starting DeckLink capture: Device already in use."));
  EXPECT_FALSE(
      log.has(LogLevel::error, LogServices::decklink, "DeckLink Capture Error: Failed to stop"));
  EXPECT_FALSE(service->isCaptureRunning());
  ASSERT_TRUE(switcher.selected().value()) << "a worker that ends by itself leaves the selection";
}

TEST_F(DeckLinkCaptureFailureTest, AStartThatFailsHalfWayIsUndoneSoTheNextStartWorks) {
  listedService();
  sim::failCall({.call = SimCall::startStreams, .result = nrv::com::E_UNEXPECTED, .times = 1});
  ASSERT_TRUE(open(kDeviceId));
  ASSERT_TRUE(ended());
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink,
                      "DeckLink Capture Error: ERROR starting DeckLink capture: [-2147418113] \""));
  EXPECT_FALSE(sim::inputStatus(kDeviceId).enabled);
  EXPECT_TRUE(opensAgain());
}

TEST_F(DeckLinkCaptureFailureTest, AFormatTheRendererCannotReadEndsTheCapture) {
  sim::SimDevice rgb10 = ntscDevice(kDeviceId, "Sim RGB 10-bit");
  rgb10.signal.colorModel = sim::ColorModel::rgb444;
  rgb10.signal.bitDepth = 10;
  sim::setDevices({rgb10});
  listedService();
  ASSERT_TRUE(open(kDeviceId));
  ASSERT_TRUE(ended());
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink,
                      "DeckLink Capture Error: Invalid Pixel Format: 1915892016"));
  EXPECT_FALSE(sim::inputStatus(kDeviceId).enabled);
}

// The picture that was shown stays, but the statistics say that no frame arrives any more and
// the source stopped; the next frame of a fresh open clears that.
TEST_F(DeckLinkCaptureFailureTest, ACaptureEndedByAnErrorShowsNoFrameRateAndAStoppedSource) {
  listedService();
  SlotWatch picture(captures.textures.registry, ids::picture);
  ASSERT_TRUE(open(kDeviceId) && picture.waitFor(2));
  ASSERT_GT(holders.sourceStats.value().frameRate, 0.0);
  EXPECT_FALSE(holders.sourceStats.value().stopped);

  sim::SimSignal rgb10 = ntscDevice(kDeviceId, "").signal;
  rgb10.colorModel = sim::ColorModel::rgb444;
  rgb10.bitDepth = 10;
  sim::changeSignal(kDeviceId, rgb10);
  ASSERT_TRUE(ended());
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink,
                      "DeckLink Capture Error: Invalid Pixel Format: 1915892016"));
  const core::SourceStats stopped = holders.sourceStats.value();
  EXPECT_EQ(stopped.frameRate, 0.0);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_GT(stopped.frameSize.width, 0.0) << "the last picture's size stays";

  sim::changeSignal(kDeviceId, ntscDevice(kDeviceId, "").signal);
  ASSERT_TRUE(opensAgain());
  EXPECT_FALSE(holders.sourceStats.value().stopped);
  EXPECT_GT(holders.sourceStats.value().frameRate, 0.0);
}

// Stopping the source on request is not a failure: the statistics are reset, not marked.
TEST_F(DeckLinkCaptureFailureTest, AStopOnRequestDoesNotMarkTheSourceStopped) {
  listedService();
  SlotWatch picture(captures.textures.registry, ids::picture);
  ASSERT_TRUE(open(kDeviceId) && picture.waitFor(2));
  bool done = false;
  service->stopCaptureWorker([&] { done = true; });
  ASSERT_TRUE(processEventsUntil([&] { return done; }));
  EXPECT_FALSE(holders.sourceStats.value().stopped);
}

TEST_F(DeckLinkCaptureFailureTest, AWorkerThatFailsStillStopsItsCaptureAndTheNextOpenWorks) {
  listedService("/nonexistent");  // the worker cannot open its renderer
  ASSERT_TRUE(open(kDeviceId));
  ASSERT_TRUE(ended());
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink,
                      "DeckLink Capture Error: /nonexistent/libnorvantapro_renderer_opencl.so"))
      << log.dump();
  EXPECT_FALSE(sim::inputStatus(kDeviceId).enabled);

  listedService();
  EXPECT_TRUE(opensAgain());
  EXPECT_FALSE(
      log.has(LogLevel::error, LogServices::decklink, "DeckLink Capture Error: ERROR starting"));
}

TEST_F(DeckLinkCaptureFailureTest, ACaptureStoppedUnderTheWorkerIsReportedOnceWithoutSpinning) {
  listedService();
  SlotWatch picture(captures.textures.registry, ids::picture);
  ASSERT_TRUE(open(kDeviceId) && picture.waitFor(2));
  // The library frees a lent frame when the capture stops, so the worker must hold none: no
  // frame arrives any more, and the last one has been shown (the worker gives a frame back
  // before it sends the images).
  sim::setFreeRunning(kDeviceId, false);
  for (int shown = -1; shown != picture.count();) {
    shown = picture.count();
    processEventsFor(1500);
  }
  const DeckLinkBinding other(libraryFolder());
  ASSERT_EQ(other.stopCapture(), 0);
  LogWatch afterStop;
  processEventsFor(1000);

  const auto countOf = [&](const std::string& prefix) {
    std::size_t count = 0;
    for (const core::LogEntry& entry : afterStop.entries())
      count += entry.text.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  };
  EXPECT_LE(countOf("DeckLink Capture Error: Failed to get DeckLink Stream Format: "), 1u);
  EXPECT_EQ(
      countOf("DeckLink Capture Error: Failed to wait for a DeckLink frame: [-2147467260] \""), 1u);
  // Each refused wait is logged by the library; a worker that retried at once would log thousands.
  const std::size_t refusals = countOf("[ASYNC] Capture is not running. [requestWaitFrame]");
  EXPECT_GE(refusals, 1u);
  EXPECT_LE(refusals, 30u);

  ASSERT_TRUE(stopAll());
  EXPECT_FALSE(
      log.has(LogLevel::error, LogServices::decklink, "DeckLink Capture Error: Failed to stop"));
}

}  // namespace
}  // namespace nrv::input::testing
