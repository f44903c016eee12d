// Capturing with the camera library: frames in the caller's buffer, the hand-over between the
// framework thread and the waiting caller, start failures, and the ways a capture ends.

#include <atomic>
#include <thread>

#include "camera_library.h"
#include "nrv_mf/test_pattern.h"

namespace nrv::camera_test {
namespace {

using sim::ForcedFailure;
using sim::SimCall;
using sim::SimStream;
using L = nrv_com_log_level_e;
using namespace std::chrono_literals;

// Builds the bytes a captured frame must have. The vector is sized from layout and type before
// rendering, so comparing it with a whole buffer checks the length as well as the content.
std::vector<std::uint8_t> pattern(sim::PixelLayout layout, const sim::SimMediaType& type,
                                  std::uint64_t frame) {
  std::vector<std::uint8_t> bytes(sim::patternFrameBytes(layout, type.width, type.height));
  sim::renderTestPattern(layout, type.width, type.height, frame, bytes);
  return bytes;
}

// Fixture with one camera, device index 0: stream 0 offers YUY2 (type 0) and NV12 (type 1), stream
// 1 only RGB24. The library is given pointers to target_ and to the storage of buffer_, so both
// are members and outlive the call that starts a capture.
class Capture : public CameraLibrary {
 protected:
  void SetUp() override {
    CameraLibrary::SetUp();
    attach({camera(u"Cam", {SimStream{{kYuy2Small, kNv12Small}}, SimStream{{kRgb24Small}}})});
    // Counted after the camera is attached and before any capture starts, so whatever exceeds it
    // later was left behind by a capture.
    baseline_ = sim::liveObjectCount();
    // Drops what setup logged, so a later logged() check can only match lines from the test
    // itself.
    forgetLog();
  }

  // Starts capturing into a buffer of `capacity` bytes (default: exactly one YUY2 frame).
  int32_t start(std::uint32_t stream = 0, std::uint32_t type = 0,
                std::size_t capacity = 64 * 8 * 2) {
    // Must come before target_ is filled: assign may move the storage, and data() has to point at
    // the final one. The zeros also let a test see that nothing was copied. The default capacity
    // is 64 * 8 * 2 = 1024 bytes.
    buffer_.assign(capacity, 0);
    // Size and format stay at 64x8 YUY2 whichever stream or type is chosen; only the byte count
    // follows capacity.
    target_ = VideoStream{64, 8, vf_YUY2, 0, buffer_.size(), buffer_.data()};
    return startCapture(0, stream, type, &target_);
  }

  // The capture is gone and has given the device and every framework object back.
  void expectNothingLeft() {
    // With a zero timeout a capture that is still alive would answer with a timeout or a frame, so
    // this result tells the two states apart without delay.
    EXPECT_EQ(waitReceiveFrame(0), cr_capture_not_running);
    EXPECT_EQ(sim::activeMediaSourceCount(), 0u);
    EXPECT_EQ(sim::liveObjectCount(), baseline_);
  }

  std::vector<std::uint8_t> buffer_;
  VideoStream target_{};
  std::size_t baseline_ = 0;
};

TEST_F(Capture, FrameArrivesInTheCallersBufferWhileItWaits) {
  ASSERT_EQ(start(), cr_ok);
  EXPECT_TRUE(logged("NRV_Cam_CameraCapture created", L::info));
  EXPECT_TRUE(logged("ReadSample called", L::info));
  EXPECT_EQ(sim::readerState(0).currentType, kYuy2Small);
  // Nobody is waiting yet: the sample is not copied, but the next one is requested.
  ASSERT_TRUE(sim::deliverSample(0).delivered);
  EXPECT_EQ(buffer_, std::vector<std::uint8_t>(buffer_.size(), 0));
  // A wait that times out stays registered: the sample that follows is kept for the next call.
  EXPECT_EQ(waitReceiveFrame(20), cr_frame_timeout);
  // The index of this delivery picks the expected pattern below, which ties the buffer to the
  // second sample and not to the one that was passed over.
  const sim::Delivery delivered = sim::deliverSample(0);
  ASSERT_TRUE(delivered.delivered);
  EXPECT_EQ(waitReceiveFrame(0), cr_frame_ready);
  EXPECT_EQ(buffer_, pattern(sim::PixelLayout::yuy2, kYuy2Small, delivered.frameIndex));
}

TEST_F(Capture, WaitingCallerIsWokenByTheSample) {
  ASSERT_EQ(start(), cr_ok);
  // Written by the waiter and polled here, hence atomic. Zero means the wait has not returned yet,
  // so the loop below runs until a nonzero result code is stored.
  std::atomic<int32_t> result{0};
  std::thread waiter([&] { result = waitReceiveFrame(5000); });
  // Deliver only once the waiter is registered, by retrying until a copy happened.
  while (result.load() == 0) {
    // The delivery result is ignored, because a sample that arrives before the waiter has
    // registered is simply not copied and the next round tries again.
    sim::deliverSample(0, {}, 50ms);
    std::this_thread::sleep_for(1ms);
  }
  // Needed before the thread object goes out of scope, since destroying a joinable std::thread
  // terminates the process.
  waiter.join();
  EXPECT_EQ(result.load(), cr_frame_ready);
}

// Once a frame is handed out the caller renders from the buffer: samples arriving before its
// next wait must not touch it.
TEST_F(Capture, HandedOutFrameIsNotOverwritten) {
  ASSERT_EQ(start(), cr_ok);
  // Times out at once, but registers the caller so that the next sample is copied. Other tests
  // here use the same step, and its result does not matter.
  waitReceiveFrame(0);
  const sim::Delivery first = sim::deliverSample(0);
  ASSERT_EQ(waitReceiveFrame(1000), cr_frame_ready);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(sim::deliverSample(0).delivered);
  EXPECT_EQ(buffer_, pattern(sim::PixelLayout::yuy2, kYuy2Small, first.frameIndex));
  // The three extra samples were dropped, not queued: a new wait starts with nothing ready.
  EXPECT_EQ(waitReceiveFrame(0), cr_frame_timeout);
}

TEST_F(Capture, OtherStreamAndTypeAreCapturedAsChosen) {
  // 16 * 4 * 3 = 192 bytes, exactly one RGB24 frame. It has to be exact because the whole buffer
  // is compared at the end.
  ASSERT_EQ(start(1, 0, 16 * 4 * 3), cr_ok);
  EXPECT_EQ(sim::readerState(0).selectedStream, 1u);
  waitReceiveFrame(0);
  const sim::Delivery delivered = sim::deliverSample(0);
  ASSERT_EQ(waitReceiveFrame(1000), cr_frame_ready);
  EXPECT_EQ(buffer_, pattern(sim::PixelLayout::rgb24BottomUp, kRgb24Small, delivered.frameIndex));
}

TEST_F(Capture, StartRefusalsLeaveNoCaptureBehind) {
  // One refused start: the indices passed, an optional framework call forced to fail, and the
  // result and error line expected.
  struct Case {
    std::uint32_t device, stream, type;
    std::optional<ForcedFailure> failure;
    nrv_cam_result_e result;
    const char* line;  // empty: nothing logged at error level
  };
  // skip is the number of calls to let through before the failure. With skip 1, setStreamSelection
  // succeeds once and fails on its second call, which covers a failure halfway through the
  // selection.
  const auto fails = [](SimCall call, com::HRESULT result = com::E_FAIL, int skip = 0) {
    return std::optional<ForcedFailure>{ForcedFailure{call, result, skip, 1, {}}};
  };
  // The first three rows force nothing and use an index one past the end: device 1 of one camera,
  // stream 2 of two, type 2 of two. Later rows fail one framework call each, and some calls appear
  // twice because a specific framework code maps to its own result instead of cr_error.
  const Case cases[] = {
      {1, 0, 0, {}, cr_invalid_device_index, ""},
      {0, 2, 0, {}, cr_error, "Failed to set stream selection"},
      {0, 0, 2, {}, cr_invalid_media_type, "Invalid type index"},
      {0, 0, 0, fails(SimCall::activateObject), cr_error, "Failed to activate media source\nLine "},
      {0, 0, 0, fails(SimCall::mfCreateAttributes), cr_error,
       "Failed to create attributes for source reader"},
      {0, 0, 0, fails(SimCall::attributesSetUint32), cr_error,
       "Failed to set disable converters on source reader"},
      {0, 0, 0, fails(SimCall::attributesSetUnknown), cr_error,
       "Failed to set async m_fCallback on source reader"},
      {0, 0, 0, fails(SimCall::createSourceReader), cr_error, "Failed to create source reader"},
      {0, 0, 0, fails(SimCall::setStreamSelection, com::E_FAIL, 1), cr_error,
       "Failed to set stream selection"},
      {0, 0, 0, fails(SimCall::getNativeMediaType), cr_error, "Failed to get native media type"},
      {0, 0, 0, fails(SimCall::getNativeMediaType, mf::MF_E_INVALIDSTREAMNUMBER),
       cr_invalid_stream_index, "Invalid stream number"},
      {0, 0, 0, fails(SimCall::setCurrentMediaType), cr_error, "Failed to set current media type"},
      {0, 0, 0, fails(SimCall::setCurrentMediaType, mf::MF_E_INVALIDMEDIATYPE),
       cr_invalid_media_type, "Invalid media type"},
      {0, 0, 0, fails(SimCall::readSample), cr_error, "Failed to initiate async read sample"},
      {0, 0, 0, fails(SimCall::readSample, mf::MF_E_INVALIDSTREAMNUMBER), cr_invalid_stream_index,
       "Invalid stream number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    forgetLog();
    if (c.failure) sim::forceFailure(*c.failure);
    buffer_.assign(64 * 8 * 2, 0);
    target_ = VideoStream{64, 8, vf_YUY2, 0, buffer_.size(), buffer_.data()};
    EXPECT_EQ(startCapture(c.device, c.stream, c.type, &target_), c.result);
    // Cleared before the checks, so a failure that was not used up cannot leak into them or into
    // the next row.
    sim::clearForcedFailures();
    if (*c.line) {
      EXPECT_TRUE(logged(c.line, L::error));
    } else {
      for (const LogLine& line : lines()) EXPECT_NE(line.level, L::error) << line.text;
    }
    // Checked after each row, so a leaked object is reported under the trace of the start that
    // caused it.
    expectNothingLeft();
  }
}

TEST_F(Capture, MissingTargetBufferIsRefused) {
  EXPECT_EQ(startCapture(0, 0, 0, nullptr), cr_error);
  // A nonzero size with a null data pointer: the size alone does not make a target usable.
  VideoStream noData{64, 8, vf_YUY2, 0, 100, nullptr};
  EXPECT_EQ(startCapture(0, 0, 0, &noData), cr_error);
  expectNothingLeft();
}

TEST_F(Capture, StartWhileCapturingReplacesTheCapture) {
  ASSERT_EQ(start(0, 0), cr_ok);
  // No stop in between. An NV12 frame of 32x4 needs 32 * 4 * 3 / 2 = 192 bytes, so the 1024-byte
  // buffer is larger than necessary, which is accepted.
  ASSERT_EQ(start(0, 1), cr_ok);
  EXPECT_TRUE(logged("NRV_Cam_CameraCapture destroyed", L::info));
  EXPECT_EQ(sim::readerState(0).currentType, kNv12Small);
  // One source, not two: the replaced capture has released the device.
  EXPECT_EQ(sim::activeMediaSourceCount(), 1u);
  waitReceiveFrame(0);
  ASSERT_TRUE(sim::deliverSample(0).delivered);
  EXPECT_EQ(waitReceiveFrame(1000), cr_frame_ready);
  EXPECT_EQ(stopCapture(), cr_ok);
  EXPECT_TRUE(logged("Flushed source reader", L::info));
  expectNothingLeft();
}

TEST_F(Capture, StopWithoutCaptureIsFine) {
  // Having nothing to stop counts as success, unlike stopping a capture that ended by itself,
  // which the next test covers.
  EXPECT_EQ(stopCapture(), cr_ok);
  EXPECT_EQ(waitReceiveFrame(10), cr_capture_not_running);
}

// A capture that can deliver nothing more says so through the wait instead of timing out for
// ever; afterwards stop reports that it was no longer running and drops it.
TEST_F(Capture, EndsOfDeliveryAreReportedByTheWait) {
  struct Case {
    const char* name;
    std::function<sim::Delivery()> deliver;
    std::optional<ForcedFailure> failure;
    nrv_cam_result_e waitResult;
    const char* line;
    nrv_com_log_level_e level;
    // True where the capture is already marked as not running when stop is called; this decides
    // both the result of stop and whether it logs an error.
    bool stoppedByItself;
    bool frameCopiedFirst = false;  // the failure came after a good copy: that frame still counts
  };
  const auto fails = [](SimCall call) {
    return std::optional<ForcedFailure>{ForcedFailure{call, com::E_FAIL, 0, 1, {}}};
  };
  const auto sample = [] { return sim::deliverSample(0); };
  const Case cases[] = {
      {"stream error",
       [] { return sim::deliverStreamError(0); },
       {},
       cr_error,
       "An error occured, while reading a sample",
       L::error,
       true},
      {"end of stream",
       [] { return sim::deliverEndOfStream(0); },
       {},
       cr_capture_not_running,
       "End of stream reached",
       L::info,
       true},
      {"buffer too small",
       [] {
         // Claims 64 * 8 * 2 + 1 = 1025 bytes against a 1024-byte target, one byte too many, so
         // the boundary itself is tested.
         return sim::deliverSample(0, {com::S_OK, std::size_t{64 * 8 * 2 + 1}});
       },
       {},
       cr_error,
       "TargetFrameBuffer [1024] is smaller than MediaBuffer [1025]",
       L::error,
       false},
      {"get buffer", sample, fails(SimCall::sampleGetBufferByIndex), cr_error,
       "Failed to get buffer by index\nLine ", L::error, false},
      {"lock buffer", sample, fails(SimCall::bufferLock), cr_error, "Failed to lock buffer",
       L::error, false},
      {"unlock buffer", sample, fails(SimCall::bufferUnlock), cr_error, "Failed to unlock buffer",
       L::error, false, true},
      {"next read", sample, fails(SimCall::readSample), cr_error, "Failed to read sample\nLine ",
       L::error, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(start(), cr_ok);
    // Registers the caller first. Without it the sample would not be copied, and the rows that
    // fail during the copy would never reach their failing call.
    EXPECT_EQ(waitReceiveFrame(0), cr_frame_timeout);
    forgetLog();
    if (c.failure) sim::forceFailure(*c.failure);
    ASSERT_TRUE(c.deliver().delivered);
    sim::clearForcedFailures();
    if (c.frameCopiedFirst) {
      // The copied frame is handed out before the error, so only the wait after it sees the
      // failure.
      EXPECT_EQ(waitReceiveFrame(0), cr_frame_ready);
    }
    // The long timeout is not meant to elapse: a capture that failed to report its end would
    // return cr_frame_timeout here.
    EXPECT_EQ(waitReceiveFrame(5000), c.waitResult);
    EXPECT_TRUE(logged(c.line, c.level));
    EXPECT_FALSE(sim::readerState(0).readPending) << "no further sample may be requested";
    // Leaves only what stop logs for the check below, which demands the error line exactly when
    // the capture had ended by itself.
    forgetLog();
    EXPECT_EQ(stopCapture(), c.stoppedByItself ? cr_capture_not_running : cr_ok);
    EXPECT_EQ(logged("Can't stop capture if it is not running", L::error), c.stoppedByItself);
    expectNothingLeft();
  }
}

TEST_F(Capture, FailedStatusAndStreamTicksKeepTheCaptureGoing) {
  ASSERT_EQ(start(), cr_ok);
  waitReceiveFrame(0);
  ASSERT_TRUE(sim::deliverSample(0, {com::E_ABORT}).delivered);
  EXPECT_TRUE(logged("An error occured, while reading a sample\nLine ", L::error));
  ASSERT_TRUE(sim::deliverStreamTick(0).delivered);
  EXPECT_TRUE(logged("Stream Tick", L::info));
  // Neither the failed sample nor the tick counts as a frame. This wait also keeps the caller
  // registered for the good sample that follows.
  EXPECT_EQ(waitReceiveFrame(0), cr_frame_timeout);
  ASSERT_TRUE(sim::deliverSample(0).delivered);
  EXPECT_EQ(waitReceiveFrame(1000), cr_frame_ready);
}

TEST_F(Capture, EventsAreLogged) {
  ASSERT_EQ(start(), cr_ok);
  // The expected text below shows the result as a signed decimal: E_FAIL, 0x80004005, prints as
  // -2147467259.
  const sim::Delivery event = sim::deliverEvent(0, mf::MEVideoCaptureDeviceRemoved, com::E_FAIL);
  ASSERT_TRUE(event.delivered);
  EXPECT_EQ(event.callbackResult, com::S_OK);
  EXPECT_TRUE(logged(
      "SourceReader Event:\n\tstream: [0]\n\thr: [-2147467259]Unspecified error\n\ttype: [800]",
      L::info));
  // When the event's type cannot be read, the callback passes that failure back instead of S_OK.
  sim::forceFailure({SimCall::eventGetType, com::E_FAIL, 0, 1, {}});
  EXPECT_EQ(sim::deliverEvent(0, mf::MEError, com::S_OK).callbackResult, com::E_FAIL);
  EXPECT_TRUE(logged("Failed to get event type", L::error));
}

// A free-running camera keeps calling back while the caller starts, waits and stops; whatever
// the timing, no copy may land in a buffer after its capture was stopped.
TEST_F(Capture, StopRacingFreeRunningSamplesIsSafe) {
  sim::SimMediaType fast = kYuy2Small;
  fast.frameRateNumerator = 2000;
  attach({camera(u"Fast", {SimStream{{fast}}}, sim::SampleDelivery::freeRunning)});
  // Repeated because each round stops at a different moment relative to the camera's callbacks.
  for (int round = 0; round < 20; ++round) {
    auto buffer = std::make_unique<std::vector<std::uint8_t>>(64 * 8 * 2);
    VideoStream target{64, 8, vf_YUY2, 0, buffer->size(), buffer->data()};
    ASSERT_EQ(startCapture(0, 0, 0, &target), cr_ok);
    // A received frame proves that samples are flowing, so the stop really competes with
    // callbacks.
    EXPECT_EQ(waitReceiveFrame(2000), cr_frame_ready);
    ASSERT_EQ(stopCapture(), cr_ok);
    buffer.reset();  // freed right after the stop, as the application does
  }
  EXPECT_EQ(sim::activeMediaSourceCount(), 0u);
}

}  // namespace
}  // namespace nrv::camera_test
