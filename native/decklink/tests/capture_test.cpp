// Starting and stopping capture, and handing frames over.

#include <cstring>

#include "decklink_fixture.h"

namespace nrv::native::decklink::testing {
namespace {

constexpr std::uint32_t k2vuy = 0x32767579;
constexpr std::int32_t kHi50 = 0x48693530;

// The fixture puts two devices on the simulation: one whose timecode starts at 10:20:30:04 and one
// that sends no timecode. The tests lean on these numbers, so changing them here breaks their
// expectations.
class CaptureTest : public DeckLinkTest {
 protected:
  // SetUp calls this through the virtual function, after construction, so the override's devices
  // are in place before the library is initialised and has listed them.
  std::vector<sim::SimDevice> devices() const override {
    sim::SimDevice device = sim::captureDevice(kDeviceId, "Sim One");
    device.signal.startTimecode = {10, 20, 30, 4};
    sim::SimDevice silent = sim::captureDevice(kSilentId, "Sim Silent");
    silent.signal.hasTimecode = false;
    return {device, silent};
  }
  static constexpr std::int64_t kSilentId = 0x1002;
};

// The whole life of a capture in one pass: unknown id, start, second start, stop, second stop, and
// calls with nothing running. takeLog empties the queue, so each comparison covers just the lines
// written since the one before.
TEST_F(CaptureTest, StartsAndStopsTheInputOfTheDeviceWithThatId) {
  EXPECT_EQ(startCapture(0x7777), com::E_ABORT);
  EXPECT_EQ(takeLog(),
            (std::vector<LogLine>{{kError, "No Matching device with persistent ID found!"}}));

  ASSERT_EQ(startCapture(kDeviceId), 0);
  const sim::SimInputStatus running = sim::inputStatus(kDeviceId);
  EXPECT_TRUE(running.enabled && running.streaming && running.hasCallback);
  EXPECT_EQ(static_cast<std::int32_t>(running.mode), kHi50);
  EXPECT_EQ(static_cast<std::uint32_t>(running.pixelFormat), k2vuy);
  EXPECT_EQ(running.flags, 1u);
  EXPECT_FALSE(sim::inputStatus(kSilentId).enabled);

  // A second start is refused with E_ABORT even for the device that is already capturing; the
  // running capture goes on and stopCapture below still ends it.
  EXPECT_EQ(startCapture(kDeviceId), com::E_ABORT);
  EXPECT_EQ(
      takeLog(),
      (std::vector<LogLine>{
          {kError, "Capture is already running. Stop before starting again! [startCapture]"}}));

  ASSERT_EQ(stopCapture(), 0);
  const sim::SimInputStatus stopped = sim::inputStatus(kDeviceId);
  EXPECT_FALSE(stopped.enabled || stopped.streaming);
  EXPECT_FALSE(stopped.hasCallback) << "the input must let go of the callback";
  // Stopping twice is no error: the result stays 0 and the log gets an informational line.
  EXPECT_EQ(stopCapture(), 0);
  EXPECT_EQ(
      takeLog(),
      (std::vector<LogLine>{{kInfo, "Can't stop capturing, because capture is not running."}}));

  // The null out pointer does not matter here, because the check for a running capture answers
  // first. The exact log comparison shows that no complaint about the pointer is added.
  EXPECT_EQ(requestWaitFrame(0, nullptr), com::E_ABORT);
  EXPECT_EQ(takeLog(),
            (std::vector<LogLine>{{kError, "Capture is not running. [requestWaitFrame]"}}));
  EXPECT_EQ(getStreamState(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            com::E_ABORT);
  EXPECT_EQ(takeLog(),
            (std::vector<LogLine>{{kError, "Capture is not running. [getStreamState]"}}));
}

// StreamState begins with zero rate and zero dominance, and a signal that already is 1080i50
// raises no format change. The values must therefore come from the mode the input was enabled
// with, which adoptMode reads. 25000 / 1000 gives 25 frames a second, two fields each.
TEST_F(CaptureTest, ASignalThatMatchesFromTheStartStillHasItsRateAndDominance) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  const State state = streamState();
  EXPECT_FALSE(state.changed);
  EXPECT_EQ(state.displayMode, kHi50);
  EXPECT_EQ(static_cast<std::uint32_t>(state.pixelFormat), k2vuy);
  EXPECT_EQ(state.inputFlags, 1);
  EXPECT_EQ(state.frameDuration, 1000);
  EXPECT_EQ(state.timeScale, 25000);
  EXPECT_EQ(state.fieldDominance, 0x75707072);  // upper field first
}

TEST_F(CaptureTest, HandsOverOneRequestedFrameAndDropsTheRestUntilItIsReleased) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  DeckLinkFrame* frame = nullptr;
  // No frame has been delivered yet, so the 20 ms run out. A timeout is not a failure: the result
  // is 0, the pointer stays null and a warning is logged.
  EXPECT_EQ(requestWaitFrame(20, &frame), 0);
  EXPECT_EQ(frame, nullptr);
  EXPECT_EQ(takeLog(), (std::vector<LogLine>{{kWarning, "No Frame Received in time"}}));

  // The request is still open, so the next frame is kept and handed out at once.
  ASSERT_EQ(sim::deliverFrames(kDeviceId, 1), 1);
  ASSERT_EQ(requestWaitFrame(0, &frame), 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 1920);
  EXPECT_EQ(frame->height, 1080);
  // 1920 pixels at two bytes each make a row of 3840 bytes, so the whole picture is 3840 * 1080
  // bytes.
  EXPECT_EQ(frame->rowBytes, 3840);
  EXPECT_EQ(frame->pixelFormat, k2vuy);
  EXPECT_EQ(frame->timecodeHours, 10);
  EXPECT_EQ(frame->timecodeMinutes, 20);
  EXPECT_EQ(frame->timecodeSeconds, 30);
  EXPECT_EQ(frame->timecodeFrames, 4);
  const auto* pixels = static_cast<const std::uint8_t*>(frame->pixels);
  EXPECT_EQ(pixels[0], 128);  // Cb of 75% white
  EXPECT_EQ(pixels[1], 180);  // its Y
  // A copy is needed: comparing the held frame with its own memory later would pass whatever had
  // been written there.
  const std::vector<std::uint8_t> before(pixels, pixels + 3840 * 1080);

  // While the caller holds the frame, arriving frames leave it untouched.
  sim::deliverFrames(kDeviceId, 3);
  EXPECT_EQ(std::memcmp(before.data(), frame->pixels, before.size()), 0);
  DeckLinkFrame* again = nullptr;
  // Asking again before the release gives the same frame at once, so a caller sees no newer
  // picture until it lets go of this one.
  ASSERT_EQ(requestWaitFrame(0, &again), 0);
  EXPECT_EQ(again, frame);

  EXPECT_EQ(releaseVideoFrame(), 0);
  // The second release finds nothing to release. It still returns 0, and just the log line tells
  // it from the first.
  EXPECT_EQ(releaseVideoFrame(), 0);
  EXPECT_EQ(takeLog(), (std::vector<LogLine>{{kError, "Frame is NULL [releaseVideoFrame]"}}));

  // Nobody asks now: frames are dropped until the next request.
  sim::deliverFrames(kDeviceId, 1);
  frame = nullptr;
  // The frame delivered after the release met no open request and was dropped, so a wait of 0 ms
  // finds nothing. This call opens a new request in turn.
  EXPECT_EQ(requestWaitFrame(0, &frame), 0);
  EXPECT_EQ(frame, nullptr);
}

TEST_F(CaptureTest, AFrameAfterAReleaseIsCopiedIntoTheMemoryOfTheLast) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  DeckLinkFrame* first = nullptr;
  // With a timeout of 0 this returns no frame; its purpose is to open the request, without which
  // the delivery on the next line would be dropped.
  requestWaitFrame(0, &first);
  ASSERT_EQ(sim::deliverFrames(kDeviceId, 1), 1);
  ASSERT_EQ(requestWaitFrame(0, &first), 0);
  ASSERT_NE(first, nullptr);
  const void* memory = first->pixels;
  // The pixels and the timecode are saved before the release, since the second frame is written
  // over the same memory and reading them through the first pointer would then show the second
  // picture.
  const std::vector<std::uint8_t> firstPixels(static_cast<const std::uint8_t*>(first->pixels),
                                              static_cast<const std::uint8_t*>(first->pixels) +
                                                  std::size_t(first->rowBytes) * first->height);
  const int firstTimecodeFrame = first->timecodeFrames;
  ASSERT_EQ(releaseVideoFrame(), 0);

  DeckLinkFrame* second = nullptr;
  requestWaitFrame(0, &second);
  ASSERT_EQ(sim::deliverFrames(kDeviceId, 1), 1);
  ASSERT_EQ(requestWaitFrame(0, &second), 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pixels, memory) << "frames of one size need no new memory";
  EXPECT_NE(std::memcmp(firstPixels.data(), second->pixels, firstPixels.size()), 0)
      << "the second frame's own picture (its box has moved)";
  // The timecode has to move on with the picture: after a first frame of 10:20:30:04 the second
  // carries frame number 5. An equal value would mean that the record of the first frame was
  // handed out again.
  EXPECT_EQ(second->timecodeFrames, firstTimecodeFrame + 1) << "and its own record";
  EXPECT_EQ(releaseVideoFrame(), 0);
  takeLog();
}

// Unlike the other tests, this one delivers nothing by hand: the frame has to arrive while this
// thread is blocked in requestWaitFrame. The 5000 ms are an upper limit for a slow machine, as the
// wait ends when a frame comes.
TEST_F(CaptureTest, AWaitingCallerGetsAFrameThatArrivesDuringTheWait) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  sim::setFreeRunning(kDeviceId, true);
  DeckLinkFrame* frame = nullptr;
  EXPECT_EQ(requestWaitFrame(5000, &frame), 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 1920);
  EXPECT_EQ(releaseVideoFrame(), 0);
  sim::setFreeRunning(kDeviceId, false);
}

TEST_F(CaptureTest, AFrameWithoutTimecodeHasZeroTimecodeAndAFieldMarkIsLogged) {
  ASSERT_EQ(startCapture(kSilentId), 0);
  DeckLinkFrame* frame = nullptr;
  requestWaitFrame(0, &frame);
  sim::deliverFrames(kSilentId, 1);
  ASSERT_EQ(requestWaitFrame(0, &frame), 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->timecodeHours + frame->timecodeMinutes + frame->timecodeSeconds +
                frame->timecodeFrames,
            0);
  releaseVideoFrame();
  // One capture runs at a time, so the silent device has to be stopped before the other can be
  // started below.
  ASSERT_EQ(stopCapture(), 0);

  sim::SimSignal marked;
  marked.fieldMark = true;
  sim::changeSignal(kDeviceId, marked);
  ASSERT_EQ(startCapture(kDeviceId), 0);
  frame = nullptr;
  requestWaitFrame(0, &frame);
  // The request with a 0 ms timeout has just logged its own warning. Without emptying the log
  // here, the exact comparison below would find two lines.
  takeLog();
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_EQ(takeLog(), (std::vector<LogLine>{{kInfo, "FIELD MARK\n"}}));
}

// Three calls fail in turn while a frame is copied. Losing the pixels loses the frame; losing the
// timecode, at either of its two steps, costs just the timecode.
TEST_F(CaptureTest, AFailingFrameCallLogsAWarningAndKeepsWhatItCan) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  DeckLinkFrame* frame = nullptr;
  requestWaitFrame(0, &frame);
  takeLog();

  // The closing 1 limits the failure to one call, so the next delivery gets its pixels again
  // without clearFailures.
  sim::failCall({sim::SimCall::frameGetBytes, com::E_FAIL, kDeviceId, {}, 1});
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_TRUE(hasFailureLine(takeLog(), kWarning, com::E_FAIL));
  // Besides showing that nothing was kept, this leaves the request open, which is why the next
  // delivery needs no new request.
  ASSERT_EQ(requestWaitFrame(0, &frame), 0);
  EXPECT_EQ(frame, nullptr) << "a frame without pixels is not kept";
  takeLog();

  sim::failCall({sim::SimCall::timecodeGetComponents, com::E_UNEXPECTED, kDeviceId, {}, 1});
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_TRUE(hasFailureLine(takeLog(), kWarning, com::E_UNEXPECTED));
  ASSERT_EQ(requestWaitFrame(0, &frame), 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->timecodeHours, 0);
  EXPECT_EQ(frame->timecodeFrames, 0);
  releaseVideoFrame();

  sim::failCall({sim::SimCall::frameGetTimecode, com::E_ACCESSDENIED, kDeviceId, {}, 1});
  frame = nullptr;
  // The release above ended the earlier request, so the third delivery needs a new one.
  requestWaitFrame(0, &frame);
  takeLog();
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_TRUE(hasFailureLine(takeLog(), kWarning, com::E_ACCESSDENIED));
  ASSERT_EQ(requestWaitFrame(0, &frame), 0);
  EXPECT_NE(frame, nullptr) << "a frame whose timecode cannot be read is still kept";
}

// Each failing call while starting, with the result the start gives and the line it writes.
TEST_F(CaptureTest, AFailingCallWhileStartingGivesItsResultAndLeavesTheCaptureToStop) {
  // One row for each step of the start. The results differ from row to row, so a wrong one passed
  // on by startCapture shows up. enableVideoInput avoids E_FAIL, because the start treats that
  // result as a device in use, which the next test covers.
  struct Case {
    sim::SimCall call;
    HRESULT result;
  };
  const Case cases[] = {
      {sim::SimCall::queryInput, com::E_NOINTERFACE},
      {sim::SimCall::setCallback, com::E_UNEXPECTED},
      {sim::SimCall::enableVideoInput, com::E_ACCESSDENIED},
      {sim::SimCall::startStreams, com::E_OUTOFMEMORY},
  };
  for (const Case& c : cases) {
    sim::failCall({c.call, c.result, kDeviceId, {}, 1});
    EXPECT_EQ(startCapture(kDeviceId), c.result) << static_cast<int>(c.call);
    EXPECT_TRUE(hasFailureLine(takeLog(), kError, c.result)) << static_cast<int>(c.call);
    // A failed start still occupies the capture: the next start is refused until stopCapture has
    // run. That stop also makes the loop possible, as the following row could not start otherwise.
    EXPECT_EQ(startCapture(kDeviceId), com::E_ABORT) << "counts as running until stopped";
    EXPECT_EQ(stopCapture(), 0);
    // This holds for each row, including those where the callback was already set when the later
    // step failed.
    EXPECT_FALSE(sim::inputStatus(kDeviceId).hasCallback);
    takeLog();
  }
  // A failing attribute read while looking for the device skips that device.
  sim::failCall({sim::SimCall::getInt, com::E_FAIL, kDeviceId, api::AttributeId::persistentId, 1});
  // With the only matching device skipped, the search ends as it does for an unknown id, so the
  // log holds two errors: the failed read and the missing match.
  EXPECT_EQ(startCapture(kDeviceId), com::E_ABORT);
  const auto log = takeLog();
  EXPECT_TRUE(hasFailureLine(log, kError, com::E_FAIL));
  EXPECT_TRUE(contains(log, kError, "No Matching device with persistent ID found!"));
}

// E_FAIL from enabling is the one start failure that writes no line and leaves no capture behind.
// The second start fails for another reason: the device array is empty, so the id is not found
// until the devices are enumerated again.
TEST_F(CaptureTest, ADeviceInUseGivesEFailSilentlyAndEmptiesTheList) {
  sim::failCall({sim::SimCall::enableVideoInput, com::E_FAIL, kDeviceId, {}, 1});
  EXPECT_EQ(startCapture(kDeviceId), com::E_FAIL);
  EXPECT_TRUE(takeLog().empty());
  EXPECT_FALSE(sim::inputStatus(kDeviceId).hasCallback);
  EXPECT_EQ(startCapture(kDeviceId), com::E_ABORT);
  EXPECT_TRUE(contains(takeLog(), kError, "No Matching device with persistent ID found!"));
  ASSERT_EQ(listDevices(), 0);
  EXPECT_EQ(startCapture(kDeviceId), 0);
}

// A failing stopStreams does not keep the input from being disabled. Both failures are logged as
// warnings, but just the result of disableVideoInput is returned, so E_FAIL is seen in the log
// alone.
TEST_F(CaptureTest, StoppingWithFailingCallsWarnsAndGivesTheResultOfDisabling) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  sim::failCall({sim::SimCall::stopStreams, com::E_FAIL, kDeviceId, {}, 1});
  sim::failCall({sim::SimCall::disableVideoInput, com::E_ACCESSDENIED, kDeviceId, {}, 1});
  EXPECT_EQ(stopCapture(), com::E_ACCESSDENIED);
  const auto log = takeLog();
  EXPECT_TRUE(hasFailureLine(log, kWarning, com::E_FAIL));
  EXPECT_TRUE(hasFailureLine(log, kWarning, com::E_ACCESSDENIED));
  EXPECT_EQ(startCapture(kDeviceId), 0) << "the capture is cleared all the same";
}

// Disposes without a stop and with a frame still held, the state in which the most objects are
// alive.
TEST_F(CaptureTest, DisposeWhileCapturingLetsGoOfEverything) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  DeckLinkFrame* frame = nullptr;
  requestWaitFrame(0, &frame);
  sim::deliverFrames(kDeviceId, 1);
  requestWaitFrame(0, &frame);
  ASSERT_NE(frame, nullptr);
  dispose();
  EXPECT_FALSE(sim::inputStatus(kDeviceId).enabled);
  EXPECT_FALSE(sim::inputStatus(kDeviceId).hasCallback);
  // After dispose a release gives E_ABORT, unlike a second release during a capture, which gives
  // 0.
  EXPECT_EQ(releaseVideoFrame(), com::E_ABORT);
  // The simulation gives up its own devices first, so that an object still counted afterwards is
  // one the library has kept. TearDown later stops and disposes once more.
  sim::setDevices({});
  EXPECT_EQ(sim::liveObjectCount(), 0u);
}

}  // namespace
}  // namespace nrv::native::decklink::testing

namespace nrv::native::decklink::testing {
namespace {

// The devices that the application sees on the simulation: listed, and live at their rate.
class DemoDevicesTest : public DeckLinkTest {
 protected:
  std::vector<sim::SimDevice> devices() const override { return sim::demoDevices(); }
};

TEST_F(DemoDevicesTest, AreListedAndDeliverLiveFramesInTheirOwnFormats) {
  std::int32_t count = 0;
  DeckLinkDeviceInfo* list = nullptr;
  ASSERT_EQ(enumerate(&count, &list), 0);
  ASSERT_EQ(count, 6);
  // The ids are copied out because freeDeviceList frees the array they stand in. Starting by id
  // still works afterwards, since the library does not depend on the caller's list.
  const std::int64_t hd = list[0].persistentId;
  const std::int64_t uhd = list[2].persistentId;
  const std::int64_t uhd5994 = list[5].persistentId;
  EXPECT_EQ(list[4].duplexMode, 0x6478696E);
  EXPECT_STREQ(list[4].serialPortDeviceName, "/dev/ttyNRV0");
  freeDeviceList(list, count);

  struct Case {
    std::int64_t id;
    std::int32_t width;
    std::uint32_t pixelFormat;
  };
  // The rows differ in how far they are from the start mode of 1080i50 in 0x32767579: the first
  // keeps the width, the second changes width and pixel format, the third changes the width alone.
  for (const Case& c :
       {Case{hd, 1920, 0x32767579}, Case{uhd, 3840, 0x42475241}, Case{uhd5994, 3840, 0x32767579}}) {
    ASSERT_EQ(startCapture(c.id), 0);
    DeckLinkFrame* frame = nullptr;
    // The first frame of a signal that differs from the start mode follows the switch.
    for (int i = 0; i < 100 && (frame == nullptr || frame->width != c.width); ++i) {
      // A frame is handed out again until it is released. Without this line a 1920 wide frame from
      // before the switch would come back on each of the 100 passes, and the 3840 wide one would
      // never be seen.
      if (frame != nullptr) releaseVideoFrame();
      frame = nullptr;
      requestWaitFrame(1000, &frame);
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, c.width);
    EXPECT_EQ(frame->pixelFormat, c.pixelFormat);
    EXPECT_EQ(frame->timecodeHours, 10);
    releaseVideoFrame();
    ASSERT_EQ(stopCapture(), 0);
  }
}

}  // namespace
}  // namespace nrv::native::decklink::testing
