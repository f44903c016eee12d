// The simulated driver as the capture library meets it: through the COM runtime.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "nrv_com/com.h"
#include "nrv_decklink_api/decklink_interfaces.h"
#include "nrv_sim_decklink/sim_control.h"
#include "test_pattern.h"

namespace nrv::sim::decklink {
namespace {

using namespace nrv::com;
namespace api = nrv::decklink;

// Notes what arrives so that a test can check it afterwards. The counters are atomic because
// callbacks may run on another thread. The plain fields are written before their counter is
// raised, so a reader that sees the new count also sees them, provided that no further call is
// running.
class RecordingCallback final : public ComObject<api::IDeckLinkInputCallback> {
 public:
  HRESULT VideoInputFormatChanged(std::uint32_t events, api::IDeckLinkDisplayMode* mode,
                                  std::uint32_t flags) override {
    lastEvents = events;
    lastMode = mode->GetDisplayMode();
    lastFlags = flags;
    ++formatChanges;
    return S_OK;
  }
  HRESULT VideoInputFrameArrived(api::IDeckLinkVideoInputFrame* frame,
                                 api::IDeckLinkAudioInputPacket*) override {
    lastWidth = frame->GetWidth();
    ComPtr<api::IDeckLinkTimecode> timecode;
    // A frame without timecode answers S_FALSE, and the four fields then keep their earlier
    // values.
    if (frame->GetTimecode(api::TimecodeFormat::rp188Any, timecode.put()) == S_OK) {
      timecode->GetComponents(&hours, &minutes, &seconds, &frames);
    }
    // The pause comes before the count, so framesSeen rises only when a slow call is nearly over.
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ++framesSeen;
    return S_OK;
  }

  std::atomic<int> framesSeen{0};
  std::atomic<int> formatChanges{0};
  std::atomic<bool> slow{false};
  std::uint32_t lastEvents = 0;
  api::DisplayMode lastMode{};
  std::uint32_t lastFlags = 0;
  std::int32_t lastWidth = 0;
  std::uint8_t hours = 0, minutes = 0, seconds = 0, frames = 0;
};

// Keeps every frame it is handed, as a callback may, and a copy of its bytes as they arrived.
class KeepingCallback final : public ComObject<api::IDeckLinkInputCallback> {
 public:
  HRESULT VideoInputFormatChanged(std::uint32_t, api::IDeckLinkDisplayMode*,
                                  std::uint32_t) override {
    return S_OK;
  }
  HRESULT VideoInputFrameArrived(api::IDeckLinkVideoInputFrame* frame,
                                 api::IDeckLinkAudioInputPacket*) override {
    // Holding a reference keeps the frame and its share of the pixel buffer alive after the
    // callback returns.
    kept.push_back(ComPtr<api::IDeckLinkVideoInputFrame>::share(frame));
    arrived.push_back(bytesOf(*frame));
    return S_OK;
  }
  static std::vector<std::uint8_t> bytesOf(api::IDeckLinkVideoInputFrame& frame) {
    void* bytes = nullptr;
    frame.GetBytes(&bytes);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // Copies whole rows with their padding, so two results compare equal only if the padding
    // matches too.
    return {first, first + std::size_t(frame.GetRowBytes()) * std::size_t(frame.GetHeight())};
  }

  std::vector<ComPtr<api::IDeckLinkVideoInputFrame>> kept;
  std::vector<std::vector<std::uint8_t>> arrived;
};

class SimDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The failure table outlives a single test, so leftovers are cleared before any call that
    // could meet them.
    clearFailures();
    SimDevice device = captureDevice(7, "Sim Seven");
    // The frame number starts at 4, so the third delivered frame carries 6.
    device.signal.startTimecode = {1, 2, 3, 4};
    // The order counts: index 0 in input() is device 7 and index 1 is device 8.
    setDevices({device, captureDevice(8, "Sim Eight")});
  }
  void TearDown() override {
    clearFailures();
    // Drops the driver's references to the devices before COM is shut down.
    setDevices({});
    CoUninitialize();
  }

  ComPtr<api::IDeckLinkIterator> iterator() {
    ComPtr<api::IDeckLinkIterator> result;
    EXPECT_EQ(CoCreateInstance(api::kIteratorClass, nullptr, CLSCTX_ALL,
                               api::IDeckLinkIterator::iid, result.putVoid()),
              S_OK);
    return result;
  }
  // Steps through a new iterator index + 1 times, so device ends up holding the one asked for, and
  // then queries it for its input interface.
  ComPtr<api::IDeckLinkInput> input(int index) {
    ComPtr<api::IDeckLinkIterator> devices = iterator();
    ComPtr<api::IDeckLink> device;
    for (int i = 0; i <= index; ++i) devices->Next(device.put());
    ComPtr<api::IDeckLinkInput> result;
    EXPECT_EQ(device.queryInto(result), S_OK);
    return result;
  }
};

TEST_F(SimDriverTest, TheComRuntimeFindsTheDriverAndItsDevices) {
  ComPtr<api::IDeckLinkIterator> devices = iterator();
  ComPtr<api::IDeckLink> device;
  ASSERT_EQ(devices->Next(device.put()), S_OK);
  UniqueBstr name;
  ASSERT_EQ(device->GetDisplayName(name.put()), S_OK);
  EXPECT_EQ(name.view(), u"Sim Seven");
  ComPtr<api::IDeckLinkProfileAttributes> attributes;
  ASSERT_EQ(device.queryInto(attributes), S_OK);
  std::int64_t id = 0;
  EXPECT_EQ(attributes->GetInt(api::AttributeId::persistentId, &id), S_OK);
  EXPECT_EQ(id, 7);
  // The expected codes differ: a known attribute that this device does not offer gives E_NOTIMPL,
  // while asking for the integer persistent ID as a flag gives E_INVALIDARG.
  EXPECT_EQ(attributes->GetString(api::AttributeId::serialPortDeviceName, name.put()), E_NOTIMPL);
  bool flag = false;
  EXPECT_EQ(attributes->GetFlag(api::AttributeId::persistentId, &flag), E_INVALIDARG);
  ASSERT_EQ(devices->Next(device.put()), S_OK);
  // Two devices were set up, so the third call finds the end; it also writes null, which the next
  // check relies on.
  EXPECT_EQ(devices->Next(device.put()), S_FALSE);
  EXPECT_FALSE(device);

  ComPtr<api::IDeckLinkAPIInformation> information;
  // The iterator object answers for the API information as well, so no second class has to be
  // created.
  ASSERT_EQ(devices.queryInto(information), S_OK);
  std::int64_t version = 0;
  EXPECT_EQ(information->GetInt(api::ApiInformationId::version, &version), S_OK);
  // One byte each for 12, 4 and 1, with the lowest byte zero.
  EXPECT_EQ(version, 0x0C040100);
}

TEST_F(SimDriverTest, ForcedFailuresHitTheirCallTheirDeviceAndCountDown) {
  // Aimed at a single attribute of device 8 and set to happen once.
  failCall({SimCall::getInt, E_FAIL, 8, api::AttributeId::duplex, 1});
  failCall({SimCall::queryInput, E_ACCESSDENIED, 7});
  ComPtr<api::IDeckLinkIterator> devices = iterator();
  ComPtr<api::IDeckLink> seven, eight;
  devices->Next(seven.put());
  devices->Next(eight.put());
  ComPtr<api::IDeckLinkProfileAttributes> attributes;
  ASSERT_EQ(eight.queryInto(attributes), S_OK);
  std::int64_t value = 0;
  // Another attribute does not match the planned failure and does not use it up, so the first
  // duplex read below still fails and the second succeeds.
  EXPECT_EQ(attributes->GetInt(api::AttributeId::videoIoSupport, &value), S_OK);
  EXPECT_EQ(attributes->GetInt(api::AttributeId::duplex, &value), E_FAIL);
  EXPECT_EQ(attributes->GetInt(api::AttributeId::duplex, &value), S_OK);
  ComPtr<api::IDeckLinkInput> in;
  // The failure set for device 7 must leave device 8 alone, which the next line checks.
  EXPECT_EQ(seven.queryInto(in), E_ACCESSDENIED);
  EXPECT_EQ(eight.queryInto(in), S_OK);

  setDriverInstalled(false);
  ComPtr<api::IDeckLinkIterator> none;
  EXPECT_EQ(CoCreateInstance(api::kIteratorClass, nullptr, CLSCTX_ALL, api::IDeckLinkIterator::iid,
                             none.putVoid()),
            REGDB_E_CLASSNOTREG);
  // The driver is one object for the whole process and SetUp does not reinstall it, so without
  // this line later tests would find no iterator class.
  setDriverInstalled(true);
}

TEST_F(SimDriverTest, FramesReachTheCallbackOnlyWhileStreamingTheSignalsMode) {
  ComPtr<api::IDeckLinkInput> in = input(0);
  auto callback = makeComObject<RecordingCallback>();
  ASSERT_EQ(in->SetCallback(callback.get()), S_OK);
  // A callback alone is not enough: nothing is delivered before the input is enabled and started.
  EXPECT_EQ(deliverFrames(7, 1), 0);
  ASSERT_EQ(in->EnableVideoInput(api::DisplayMode::hd1080i50, api::PixelFormat::yuv8, 0), S_OK);
  EXPECT_EQ(in->StartStreams(), S_OK);
  EXPECT_EQ(deliverFrames(7, 3), 3);
  EXPECT_EQ(callback->framesSeen.load(), 3);
  EXPECT_EQ(callback->lastWidth, 1920);
  // Timecode counts on from its start: the third frame is two frames later.
  EXPECT_EQ(callback->frames, 6);
  EXPECT_EQ(callback->hours, 1);

  changeSignal(7, SimSignal{api::DisplayMode::hd1080p25});
  EXPECT_EQ(deliverFrames(7, 1), 0);  // no detection: the mode no longer matches
  EXPECT_EQ(callback->formatChanges.load(), 0);
  // A code that names no known mode must be refused.
  EXPECT_EQ(in->EnableVideoInput(static_cast<api::DisplayMode>(api::fourcc("zzzz")),
                                 api::PixelFormat::yuv8, 0),
            E_INVALIDARG);
  // The status read after this shows that the input has let go of the callback.
  in->SetCallback(nullptr);
  EXPECT_FALSE(inputStatus(7).hasCallback);
}

// Pictures are made ahead of their frames and in reused memory: each frame must still show
// its own picture, and one a callback keeps must not change under it.
TEST_F(SimDriverTest, EachFrameShowsItsOwnPictureAndAKeptFrameKeepsIt) {
  ComPtr<api::IDeckLinkInput> in = input(0);
  auto callback = makeComObject<KeepingCallback>();
  ASSERT_EQ(in->SetCallback(callback.get()), S_OK);
  ASSERT_EQ(in->EnableVideoInput(api::DisplayMode::hd1080i50, api::PixelFormat::yuv8, 0), S_OK);
  ASSERT_EQ(in->StartStreams(), S_OK);
  ASSERT_EQ(deliverFrames(7, 3), 3);
  // Built with the size and format of the enabled mode, so its output can be compared byte for
  // byte with what the input delivered.
  const TestPattern pattern(1920, 1080, api::PixelFormat::yuv8);
  ASSERT_EQ(callback->kept.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The picture index starts at 0 with the first delivered frame.
    EXPECT_TRUE(callback->arrived[i] == pattern.render(i)) << "frame " << i;
    // Reads the kept frame's buffer again and compares it with the copy made on arrival. If the
    // input drew a later picture into that memory, the two would differ.
    EXPECT_TRUE(KeepingCallback::bytesOf(*callback->kept[i]) == callback->arrived[i])
        << "kept frame " << i;
  }
  // The box starts at column 0 in frame 0 and at column 16 in frame 1. Without this check, a
  // picture that never changed could hide a mix-up of frames.
  EXPECT_FALSE(callback->arrived[0] == callback->arrived[1]) << "the box moves";
  in->SetCallback(nullptr);
}

TEST_F(SimDriverTest, WithDetectionAChangedSignalIsReportedOnceBeforeTheNextFrame) {
  ComPtr<api::IDeckLinkInput> in = input(0);
  auto callback = makeComObject<RecordingCallback>();
  in->SetCallback(callback.get());
  // With detection on, the input reports a signal that differs from the enabled mode; without it,
  // frames just stop.
  in->EnableVideoInput(api::DisplayMode::hd1080i50, api::PixelFormat::yuv8,
                       api::video_input_flags::enableFormatDetection);
  in->StartStreams();
  SimSignal signal;
  signal.mode = static_cast<api::DisplayMode>(api::fourcc("4k60"));
  signal.colorModel = ColorModel::rgb444;
  signal.bitDepth = 10;
  changeSignal(7, signal);
  // Two frames are asked for and none arrives, because the enabled mode is still the old one. The
  // change is nevertheless reported once, not once for each frame.
  EXPECT_EQ(deliverFrames(7, 2), 0);
  EXPECT_EQ(callback->formatChanges.load(), 1);
  using namespace api::format_changed_events;
  // Three things differ from the first signal: the mode, interlaced against progressive fields,
  // and RGB in place of YCbCr.
  EXPECT_EQ(callback->lastEvents, displayModeChanged | fieldDominanceChanged | colorspaceChanged);
  EXPECT_EQ(callback->lastMode, signal.mode);
  EXPECT_EQ(callback->lastFlags,
            api::detected_signal_flags::rgb444 | api::detected_signal_flags::bitDepth10);

  // Enabling the new mode is enough to get frames again; the streams were not stopped, so no
  // second start is needed.
  in->EnableVideoInput(signal.mode, api::PixelFormat::rgb10,
                       api::video_input_flags::enableFormatDetection);
  EXPECT_EQ(deliverFrames(7, 1), 1);
  EXPECT_EQ(callback->lastWidth, 3840);
  in->SetCallback(nullptr);
}

// A free-running input keeps its clock: frames whose time passed while the callback was busy
// are skipped, and count as sent all the same.
TEST_F(SimDriverTest, AFreeRunningInputCountsTheFramesASlowCallbackMissed) {
  ComPtr<api::IDeckLinkInput> in = input(0);
  auto callback = makeComObject<RecordingCallback>();
  callback->slow = true;  // 50 ms a frame, at 50 frames a second (1080i50: 25 frames, 40 ms)
  in->SetCallback(callback.get());
  in->EnableVideoInput(api::DisplayMode::hd1080i50, api::PixelFormat::yuv8, 0);
  EXPECT_EQ(framesSent(7), 0);
  in->StartStreams();
  setFreeRunning(7, true);
  while (callback->framesSeen.load() < 6) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The clock and the streams are stopped before the counters are read, so that both belong to the
  // same moment.
  setFreeRunning(7, false);
  in->StopStreams();
  const int seen = callback->framesSeen.load();
  // Each 50 ms call lets one 40 ms tick pass now and then: more were sent than arrived.
  EXPECT_GT(framesSent(7), seen);
  // A 50 ms call spans 1.25 ticks of 40 ms, so about five frames are sent for four seen. The
  // factor of two leaves room for uneven scheduling.
  EXPECT_LE(framesSent(7), seen * 2);
  in->SetCallback(nullptr);
}

TEST_F(SimDriverTest, ClearingTheCallbackWaitsForACallInProgress) {
  ComPtr<api::IDeckLinkInput> in = input(0);
  auto callback = makeComObject<RecordingCallback>();
  callback->slow = true;
  in->SetCallback(callback.get());
  in->EnableVideoInput(api::DisplayMode::hd1080i50, api::PixelFormat::yuv8, 0);
  in->StartStreams();
  // Delivery runs on its own thread so that this one can clear the callback while a call is under
  // way.
  std::thread delivery([] { deliverFrames(7, 1); });
  while (callback->framesSeen.load() == 0 && !inputStatus(7).streaming) std::this_thread::yield();
  // Gives the delivery time to enter the callback, which takes 50 ms, so that the clearing below
  // falls in the middle of it.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  in->SetCallback(nullptr);
  // If clearing returned before the running call had ended, the count would still rise after this
  // reading and the last check would fail.
  const int seenAfterClear = callback->framesSeen.load();
  delivery.join();
  EXPECT_EQ(callback->framesSeen.load(), seenAfterClear);
}

TEST_F(SimDriverTest, NoObjectOutlivesItsLastReference) {
  // Removes the devices from SetUp, so the count starts from a known zero.
  setDevices({});
  ASSERT_EQ(liveObjectCount(), 0u);
  setDevices({captureDevice(9, "Sim Nine")});
  {
    // The inner scope matters: these pointers must be gone before the final count is taken.
    ComPtr<api::IDeckLinkInput> in = input(0);
    auto callback = makeComObject<RecordingCallback>();
    in->SetCallback(callback.get());
    in->EnableVideoInput(api::DisplayMode::hd1080i50, api::PixelFormat::yuv8, 0);
    in->StartStreams();
    deliverFrames(9, 2);
    // The input holds a reference to the callback until it is cleared.
    in->SetCallback(nullptr);
  }
  // Drops the driver's own reference to the device, after which nothing should be left.
  setDevices({});
  EXPECT_EQ(liveObjectCount(), 0u);
}

}  // namespace
}  // namespace nrv::sim::decklink
