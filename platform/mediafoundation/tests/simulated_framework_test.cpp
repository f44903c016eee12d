// The simulated media framework as the camera library sees it: enumeration, activation, readers
// with native types and stream selection, asynchronous samples with the test patterns, forced
// failures, free-running pacing, and release from inside a callback.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "nrv_mf/mf_api.h"
#include "nrv_mf/sim_camera_control.h"
#include "nrv_mf/test_pattern.h"

namespace nrv::sim {
namespace {

using namespace nrv::mf;
using com::ComPtr;

// The two types differ in subtype, size and rate, so a test that receives the wrong one will
// notice it.
const SimMediaType kYuy2{MFMediaType_Video, MFVideoFormat_YUY2, 64, 8, 30, 1};
const SimMediaType kNv12{MFMediaType_Video, MFVideoFormat_NV12, 32, 4, 60, 1};

// Stream 0 offers both types and stream 1 only NV12, so type index 2 and stream number 2 are the
// first ones out of range. The link is derived from the name, so cameras in one test need
// different names to have different links.
SimCamera camera(std::u16string name, SampleDelivery delivery = SampleDelivery::onDemand) {
  return SimCamera{
      name, u"link:" + name, {SimStream{{kYuy2, kNv12}}, SimStream{{kNv12}}}, delivery};
}

// Records every callback; the sample hook runs inside OnReadSample on the framework thread.
class RecordingCallback final : public com::ComObject<IMFSourceReaderCallback> {
 public:
  // One OnReadSample call, copied out so that it can be examined after the framework's sample is
  // gone. The bytes stay empty when no sample came with the call or its buffer could not be
  // locked.
  struct Call {
    HRESULT status;
    DWORD stream;
    DWORD flags;
    std::vector<std::uint8_t> bytes;
    bool onFrameworkThread;
  };

  HRESULT OnReadSample(HRESULT status, DWORD stream, DWORD flags, LONGLONG,
                       IMFSample* sample) override {
    // This compares against the thread that constructed the callback, so it really records that
    // the call came from some other thread.
    Call call{status, stream, flags, {}, std::this_thread::get_id() != testThread_};
    if (sample != nullptr) {
      ComPtr<IMFMediaBuffer> buffer;
      BYTE* data = nullptr;
      DWORD length = 0;
      if (com::succeeded(sample->GetBufferByIndex(0, buffer.put())) &&
          com::succeeded(buffer->Lock(&data, nullptr, &length))) {
        // The bytes must be copied before Unlock, since the pointer is valid only while the buffer
        // is locked.
        call.bytes.assign(data, data + length);
        buffer->Unlock();
      }
    }
    std::function<void()> hook;
    {
      std::lock_guard lock(mutex_);
      calls_.push_back(std::move(call));
      // The hook is copied under the lock but run after it is released. It may request another
      // read or release the reader, and setOnSample may replace it in the meantime. Running it
      // under the lock would block the test thread's waits and could deadlock if the hook came
      // back to this object.
      hook = onSample_;
    }
    // The call is announced before the hook runs, so a waiter can see it while the hook is still
    // at work.
    changed_.notify_all();
    if (hook) hook();
    return com::S_OK;
  }
  HRESULT OnFlush(DWORD) override {
    std::lock_guard lock(mutex_);
    ++flushes_;
    changed_.notify_all();
    return com::S_OK;
  }
  // Wakes nobody, because the two waits look only at samples and flushes.
  HRESULT OnEvent(DWORD, IMFMediaEvent* event) override {
    MediaEventType type = 0;
    event->GetType(&type);
    std::lock_guard lock(mutex_);
    events_.push_back(type);
    return com::S_OK;
  }

  // Returns what has arrived after at most ten seconds, even if that is fewer than asked for, so
  // the caller has to check the size. It may also be more. The result is a copy because further
  // calls can come in while the test reads it.
  std::vector<Call> waitForCalls(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return calls_.size() >= count; });
    return calls_;
  }
  bool waitForFlush() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return flushes_ > 0; });
  }
  std::vector<MediaEventType> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }

  // Does not wait for a hook that is already running: a call that copied the old hook may still
  // run it once after this returns.
  void setOnSample(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    onSample_ = std::move(hook);
  }

 private:
  std::function<void()> onSample_;  // guarded by mutex_
  // Taken at construction, so the object has to be created on the test's own thread.
  const std::thread::id testThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Call> calls_;
  int flushes_ = 0;
  std::vector<MediaEventType> events_;
};

// Gives each test a freshly reset, started framework and checks that it leaves no framework object
// behind. A test's local references are gone before TearDown runs, so what is still counted there
// was kept alive elsewhere, such as by a reference cycle.
class SimulatedFramework : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSimulation();
    ASSERT_EQ(MFStartup(MF_VERSION, MFSTARTUP_LITE), com::S_OK);
    // Measured after startup and before the test creates anything, so that only the test's own
    // objects count as leaks.
    baseline_ = liveObjectCount();
  }
  void TearDown() override {
    // The count is compared before shutdown and reset, so that neither can change it first.
    EXPECT_EQ(liveObjectCount(), baseline_) << "a framework object was not released";
    MFShutdown();
    resetSimulation();
  }

  std::vector<ComPtr<IMFActivate>> enumerate() {
    ComPtr<IMFAttributes> attributes;
    EXPECT_EQ(MFCreateAttributes(attributes.put(), 1), com::S_OK);
    attributes->SetGUID(MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE,
                        MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID);
    IMFActivate** array = nullptr;
    UINT32 count = 0;
    EXPECT_EQ(MFEnumDeviceSources(attributes.get(), &array, &count), com::S_OK);
    std::vector<ComPtr<IMFActivate>> devices;
    // Each array entry already carries a reference for the caller. Attaching takes it over without
    // adding one, so afterwards only the array itself is left to free.
    for (UINT32 i = 0; i < count; ++i) devices.push_back(ComPtr<IMFActivate>::attach(array[i]));
    com::CoTaskMemFree(array);
    return devices;
  }

  ComPtr<IMFSourceReader> openReader(IMFActivate& device, IMFSourceReaderCallback* callback) {
    ComPtr<IMFMediaSource> source;
    EXPECT_EQ(device.ActivateObject(IMFMediaSource::iid, source.putVoid()), com::S_OK);
    ComPtr<IMFAttributes> attributes;
    MFCreateAttributes(attributes.put(), 2);
    // Without this attribute the reader works synchronously, which is what a null callback asks
    // for.
    if (callback) attributes->SetUnknown(MF_SOURCE_READER_ASYNC_CALLBACK, callback);
    ComPtr<IMFSourceReader> reader;
    EXPECT_EQ(MFCreateSourceReaderFromMediaSource(source.get(), attributes.get(), reader.put()),
              com::S_OK);
    return reader;
  }

  std::size_t baseline_ = 0;
};

TEST_F(SimulatedFramework, ListsAttachedCamerasWithNamesAndLinks) {
  setCameras({camera(u"Front"), camera(u"Back")});
  const auto devices = enumerate();
  ASSERT_EQ(devices.size(), 2u);
  char16_t* name = nullptr;
  UINT32 length = 0;
  // The second device must be Back, which checks that the enumeration keeps the order in which the
  // cameras were set.
  ASSERT_EQ(devices[1]->GetAllocatedString(MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME, &name, &length),
            com::S_OK);
  EXPECT_EQ(std::u16string(name, length), u"Back");
  com::CoTaskMemFree(name);
  ASSERT_EQ(devices[0]->GetAllocatedString(MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_SYMBOLIC_LINK,
                                           &name, nullptr),
            com::S_OK);
  // No length was requested this time, so the comparison relies on the returned string being
  // null-terminated.
  EXPECT_EQ(std::u16string(name), u"link:Front");
  com::CoTaskMemFree(name);
  // Also covers the device array that enumerate() freed.
  EXPECT_EQ(com::liveTaskMemBlocks(), 0u);
}

TEST_F(SimulatedFramework, ReaderWalksNativeTypesAndReportsTheEnds) {
  setCameras({camera(u"Cam")});
  const auto devices = enumerate();
  auto reader = openReader(*devices[0], nullptr);
  ComPtr<IMFMediaType> type;
  ASSERT_EQ(reader->GetNativeMediaType(0, 1, type.put()), com::S_OK);
  Guid subtype;
  UINT64 size = 0, rate = 0;
  type->GetGUID(MF_MT_SUBTYPE, &subtype);
  type->GetUINT64(MF_MT_FRAME_SIZE, &size);
  type->GetUINT64(MF_MT_FRAME_RATE, &rate);
  EXPECT_EQ(subtype, MFVideoFormat_NV12);
  // Width sits in the upper 32 bits and height in the lower; the rate packs numerator and
  // denominator the same way.
  EXPECT_EQ(size, (UINT64{32} << 32) | 4);
  EXPECT_EQ(rate, (UINT64{60} << 32) | 1);
  EXPECT_EQ(reader->GetNativeMediaType(0, 2, type.put()), MF_E_NO_MORE_TYPES);
  EXPECT_EQ(reader->GetNativeMediaType(2, 0, type.put()), MF_E_INVALIDSTREAMNUMBER);
  EXPECT_EQ(reader->SetStreamSelection(5, 1), MF_E_INVALIDSTREAMNUMBER);

  // Only a native type can become the current one.
  ComPtr<IMFMediaType> native;
  reader->GetNativeMediaType(1, 0, native.put());
  EXPECT_EQ(reader->SetCurrentMediaType(1, nullptr, native.get()), com::S_OK);
  // Changes the size from 32x4 to 48x8, which stream 1 does not offer, while the subtype stays
  // valid.
  native->SetUINT64(MF_MT_FRAME_SIZE, (UINT64{48} << 32) | 8);
  EXPECT_EQ(reader->SetCurrentMediaType(1, nullptr, native.get()), MF_E_INVALIDMEDIATYPE);
  // The source has to stop counting as active on shutdown even though the reader is still open.
  devices[0]->ShutdownObject();
  EXPECT_EQ(activeMediaSourceCount(), 0u);
}

TEST_F(SimulatedFramework, AsyncReaderDeliversTheTestPatternOnTheFrameworkThread) {
  setCameras({camera(u"Cam")});
  const auto devices = enumerate();
  auto callback = com::makeComObject<RecordingCallback>();
  auto reader = openReader(*devices[0], callback.get());
  // Turning everything off and then stream 0 on leaves stream 1 deselected, so the read on it just
  // below must be refused.
  reader->SetStreamSelection(MF_SOURCE_READER_ALL_STREAMS, 0);
  reader->SetStreamSelection(0, 1);
  EXPECT_EQ(reader->ReadSample(1, 0, nullptr, nullptr, nullptr, nullptr), MF_E_INVALIDREQUEST);
  DWORD flags = 0;
  // A single output pointer is enough to be refused in asynchronous mode. This call leaves no read
  // pending, so the next one is the only request.
  EXPECT_EQ(reader->ReadSample(0, 0, nullptr, &flags, nullptr, nullptr), com::E_INVALIDARG);
  ASSERT_EQ(reader->ReadSample(0, 0, nullptr, nullptr, nullptr, nullptr), com::S_OK);

  const Delivery first = deliverSample(0);
  ASSERT_TRUE(first.delivered);
  // No read is pending any more: a second sample has nowhere to go.
  EXPECT_FALSE(deliverSample(0, {}, std::chrono::milliseconds(20)).delivered);

  const auto calls = callback->waitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].onFrameworkThread);
  EXPECT_EQ(calls[0].flags, 0u);
  std::vector<std::uint8_t> expected(patternFrameBytes(PixelLayout::yuy2, 64, 8));
  // Rendering with the frame index that the delivery reported makes the comparison exact: 64 * 8 *
  // 2 = 1024 bytes, band position included.
  renderTestPattern(PixelLayout::yuy2, 64, 8, first.frameIndex, expected);
  EXPECT_EQ(calls[0].bytes, expected);
  // The second attempt found no read and must not be counted.
  EXPECT_EQ(readerState(0).samplesDelivered, 1u);
  reader.reset();
  devices[0]->ShutdownObject();
}

TEST_F(SimulatedFramework, ErrorEndTickAndEventsReachTheCallback) {
  setCameras({camera(u"Cam")});
  const auto devices = enumerate();
  auto callback = com::makeComObject<RecordingCallback>();
  auto reader = openReader(*devices[0], callback.get());
  // One read for each of the sample, the tick, the error and the end of stream below, as each uses
  // one up. The event needs none, since it arrives through OnEvent, so exactly four calls are
  // recorded.
  for (int i = 0; i < 4; ++i) reader->ReadSample(0, 0, nullptr, nullptr, nullptr, nullptr);
  // Cuts the sample to 10 bytes, where a full kYuy2 frame has 1024.
  EXPECT_TRUE(deliverSample(0, SampleOptions{com::S_OK, std::size_t{10}}).delivered);
  EXPECT_TRUE(deliverStreamTick(0).delivered);
  EXPECT_TRUE(deliverStreamError(0, com::E_ABORT).delivered);
  EXPECT_TRUE(deliverEndOfStream(0).delivered);
  EXPECT_TRUE(deliverEvent(0, MEVideoCaptureDeviceRemoved, com::S_OK).delivered);
  const auto calls = callback->waitForCalls(4);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].bytes.size(), 10u);
  EXPECT_EQ(calls[1].flags, MF_SOURCE_READERF_STREAMTICK);
  EXPECT_EQ(calls[2].flags, MF_SOURCE_READERF_ERROR);
  EXPECT_EQ(calls[2].status, com::E_ABORT);
  EXPECT_EQ(calls[3].flags, MF_SOURCE_READERF_ENDOFSTREAM);
  EXPECT_TRUE(calls[3].bytes.empty());
  EXPECT_EQ(callback->events(), std::vector<MediaEventType>{MEVideoCaptureDeviceRemoved});
  reader.reset();
  devices[0]->ShutdownObject();
}

TEST_F(SimulatedFramework, FlushDropsPendingReadsAndCompletesAsynchronously) {
  setCameras({camera(u"Cam")});
  const auto devices = enumerate();
  auto callback = com::makeComObject<RecordingCallback>();
  auto reader = openReader(*devices[0], callback.get());
  reader->ReadSample(0, 0, nullptr, nullptr, nullptr, nullptr);
  // Shows that there is a read to drop; without it the check after the flush would prove nothing.
  ASSERT_TRUE(readerState(0).readPending);
  EXPECT_EQ(reader->Flush(0), com::S_OK);
  // Flush returns before its completion is reported, so the test waits for OnFlush before it looks
  // at the state.
  EXPECT_TRUE(callback->waitForFlush());
  EXPECT_FALSE(readerState(0).readPending);
  // No delivery is expected, so a short timeout keeps the test quick.
  EXPECT_FALSE(deliverSample(0, {}, std::chrono::milliseconds(20)).delivered);
  reader.reset();
  devices[0]->ShutdownObject();
}

TEST_F(SimulatedFramework, ForcedFailuresSkipCountAndMatchKeys) {
  setCameras({camera(u"A"), camera(u"B"), camera(u"C")});
  forceFailure({SimCall::attributesGetAllocatedString, com::E_ACCESSDENIED, 1, 1,
                MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME});
  // With nothing to skip and a count of -1 the failure repeats on every call, which the two
  // attempts below check.
  forceFailure({SimCall::mfCreateAttributes, com::E_OUTOFMEMORY, 0, -1});
  ComPtr<IMFAttributes> attributes;
  EXPECT_EQ(MFCreateAttributes(attributes.put(), 1), com::E_OUTOFMEMORY);
  EXPECT_EQ(MFCreateAttributes(attributes.put(), 1), com::E_OUTOFMEMORY);
  // Removes both rules. enumerate() needs MFCreateAttributes to work again, and the name rule has
  // to be set anew for the loop.
  clearForcedFailures();
  forceFailure({SimCall::attributesGetAllocatedString, com::E_ACCESSDENIED, 1, 1,
                MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME});
  const auto devices = enumerate();
  std::vector<HRESULT> results;
  // The rule skips one matching call and then fails one, so A's name succeeds, B's fails and C's
  // succeeds. If the link query counted as a match, A's link would use up the skip and A's name
  // would fail instead.
  for (const auto& device : devices) {
    char16_t* text = nullptr;
    // A different key is not affected.
    EXPECT_EQ(device->GetAllocatedString(MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_SYMBOLIC_LINK,
                                         &text, nullptr),
              com::S_OK);
    com::CoTaskMemFree(text);
    results.push_back(
        device->GetAllocatedString(MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME, &text, nullptr));
    com::CoTaskMemFree(text);
  }
  EXPECT_EQ(results, (std::vector<HRESULT>{com::S_OK, com::E_ACCESSDENIED, com::S_OK}));
}

TEST_F(SimulatedFramework, FreeRunningCameraPacesSamplesAndDropsUnrequestedOnes) {
  setCameras({camera(u"Live", SampleDelivery::freeRunning)});
  const auto devices = enumerate();
  auto callback = com::makeComObject<RecordingCallback>();
  ComPtr<IMFSourceReader> reader = openReader(*devices[0], callback.get());
  // A counted reference in the hook would form a cycle, from reader to callback to hook and back,
  // and the reader would never be released. The raw pointer is valid because the reader outlives
  // the hook's use.
  IMFSourceReader* raw = reader.get();
  // Ask for the next sample from inside each callback, as a capturing library does.
  callback->setOnSample([raw] { raw->ReadSample(0, 0, nullptr, nullptr, nullptr, nullptr); });
  raw->ReadSample(0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(callback->waitForCalls(3).size(), 3u);
  callback->setOnSample(nullptr);  // the next sample finds no read pending
  // At kYuy2's rate of 30 frames a second this spans about four frames. Even if a hook already
  // running requests one more read, later frames find none pending and are dropped.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_GT(readerState(0).samplesDropped, 0u);
  reader.reset();
  devices[0]->ShutdownObject();
  EXPECT_FALSE(readerState(0).open);
}

// A capturing library stops and releases the reader from inside its own sample callback (end
// of stream); the framework must neither deadlock nor touch the released reader.
TEST_F(SimulatedFramework, ReaderReleasedInsideItsOwnCallback) {
  setCameras({camera(u"Cam")});
  const auto devices = enumerate();
  auto callback = com::makeComObject<RecordingCallback>();
  auto reader = openReader(*devices[0], callback.get());
  // The hook works on the test's own pointer, so resetting it drops the reference that the test
  // holds while OnReadSample is still running on the framework thread.
  auto* holder = &reader;
  callback->setOnSample([holder] { holder->reset(); });
  reader->ReadSample(0, 0, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(deliverSample(0).delivered);
  // The release inside the callback must have closed the reader, with no further step from the
  // test.
  EXPECT_FALSE(readerState(0).open);
  callback->setOnSample(nullptr);
  devices[0]->ShutdownObject();
}

TEST_F(SimulatedFramework, NothingWorksBeforeStartup) {
  // Undoes the startup made in SetUp, so the enumeration below runs with the framework stopped.
  // Creating the attributes still has to work, as they are used right away.
  MFShutdown();
  ComPtr<IMFAttributes> attributes;
  MFCreateAttributes(attributes.put(), 1);
  attributes->SetGUID(MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE,
                      MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID);
  IMFActivate** array = nullptr;
  UINT32 count = 0;
  EXPECT_EQ(MFEnumDeviceSources(attributes.get(), &array, &count), MF_E_PLATFORM_NOT_INITIALIZED);
  EXPECT_EQ(MFStartup(0x10070, MFSTARTUP_FULL), MF_E_BAD_STARTUP_VERSION);
  // Restores the startup that TearDown's MFShutdown expects to balance.
  MFStartup(MF_VERSION, MFSTARTUP_FULL);
}

}  // namespace
}  // namespace nrv::sim
