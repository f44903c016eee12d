#pragma once
// The control side of the simulated media framework: tests (and the demo set for the run
// command) decide which cameras are attached, what they offer, which framework calls fail, and
// when samples, stream errors and end of stream reach the reader that captures from a camera.
//
// Every function may be called from any thread. Samples are delivered on the framework's own
// thread, as the real framework does, never on the caller's.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nrv_mf/mf_api.h"

namespace nrv::sim {

using mf::DWORD;
using mf::Guid;
using mf::HRESULT;
using mf::MediaEventType;

struct SimMediaType {
  Guid majorType = mf::MFMediaType_Video;
  Guid subtype = mf::MFVideoFormat_YUY2;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t frameRateNumerator = 0;
  std::uint32_t frameRateDenominator = 0;

  friend bool operator==(const SimMediaType&, const SimMediaType&) = default;
};

struct SimStream {
  std::vector<SimMediaType> mediaTypes;  // native order

  friend bool operator==(const SimStream&, const SimStream&) = default;
};

// onDemand: a sample reaches the reader only when deliverSample() is called.
// freeRunning: the camera sends one sample per frame period of the current media type (30 fps
// when the type's rate is 0 or has a denominator of 0); samples that find no pending read are
// dropped, as a real camera drops them.
enum class SampleDelivery { onDemand, freeRunning };

struct SimCamera {
  std::u16string friendlyName;
  std::u16string symbolicLink;
  std::vector<SimStream> streams;
  SampleDelivery delivery = SampleDelivery::onDemand;

  friend bool operator==(const SimCamera&, const SimCamera&) = default;
};

// The attached cameras, in the order the framework lists them. Replacing the set does not
// touch readers that are already open.
void setCameras(std::vector<SimCamera> cameras);
std::vector<SimCamera> attachedCameras();

// A few cameras with moving test patterns in YUY2, UYVY, NV12, RGB24 and RGB32, and one MJPG
// type, at several sizes and rates. They are attached at start unless the environment variable
// NRV_SIM_CAMERAS is "none".
std::vector<SimCamera> demoCameras();

// Framework calls that can be made to fail.
enum class SimCall {
  mfStartup,
  mfCreateAttributes,
  mfEnumDeviceSources,
  createSourceReader,
  attributesGetGuid,
  attributesGetUint64,
  attributesGetAllocatedString,
  attributesSetGuid,
  attributesSetUint32,
  attributesSetUnknown,
  activateObject,
  shutdownObject,
  getNativeMediaType,
  setStreamSelection,
  setCurrentMediaType,
  readSample,
  flush,
  sampleGetBufferByIndex,
  bufferLock,
  bufferUnlock,
  eventGetStatus,
  eventGetType,
  mfShutdown,
};

struct ForcedFailure {
  SimCall call = SimCall::mfStartup;
  HRESULT result = com::E_FAIL;
  int callsToSkip = 0;      // matching calls that still succeed before the first failure
  int callsToFail = 1;      // -1: every later matching call fails
  std::optional<Guid> key;  // attribute calls only: fail just for this attribute
};

void forceFailure(const ForcedFailure& failure);
void clearForcedFailures();

// Clears cameras, failures and counters; readers that are still open keep running.
void resetSimulation();

// What happened when a sample, tick, error or end of stream was handed to a reader.
struct Delivery {
  bool delivered = false;              // false: no capturing reader or no read pending in time
  HRESULT callbackResult = com::S_OK;  // what the reader's callback returned
  std::uint64_t frameIndex = 0;        // the test-pattern frame the sample carried
};

struct SampleOptions {
  HRESULT status = com::S_OK;        // the status passed with the sample
  std::optional<std::size_t> bytes;  // override of the sample's length (pattern is cut or padded)
  DWORD extraFlags = 0;              // stream flags added to the callback
};

// Hands one sample of the camera's current media type to the asynchronous reader of camera
// `cameraIndex` (position in the attached set), waiting up to `waitForRead` for the reader to
// have a read request pending, and returns once the callback has returned.
Delivery deliverSample(std::size_t cameraIndex, SampleOptions options = {},
                       std::chrono::milliseconds waitForRead = std::chrono::seconds(5));
// The same for a callback without sample: the error flag (with `status`), end of stream, or a
// stream tick.
Delivery deliverStreamError(std::size_t cameraIndex, HRESULT status = com::E_FAIL,
                            std::chrono::milliseconds waitForRead = std::chrono::seconds(5));
Delivery deliverEndOfStream(std::size_t cameraIndex,
                            std::chrono::milliseconds waitForRead = std::chrono::seconds(5));
Delivery deliverStreamTick(std::size_t cameraIndex,
                           std::chrono::milliseconds waitForRead = std::chrono::seconds(5));
// An event through the callback's OnEvent; needs no pending read.
Delivery deliverEvent(std::size_t cameraIndex, MediaEventType type, HRESULT status);

// The asynchronous reader of a camera, as the framework sees it.
struct ReaderState {
  bool open = false;  // an asynchronous reader on this camera exists
  bool readPending = false;
  std::optional<DWORD> selectedStream;
  std::optional<SimMediaType> currentType;
  std::uint64_t samplesDelivered = 0;
  std::uint64_t samplesDropped = 0;  // free-running samples that found no pending read
  std::uint64_t flushes = 0;
};
ReaderState readerState(std::size_t cameraIndex);

// Framework objects alive now (attribute stores, activations, sources, readers, media types,
// samples, buffers, events) and device activations not shut down: both 0 once every user has
// released what it took.
std::size_t liveObjectCount();
std::size_t activeMediaSourceCount();
// MFStartup calls not yet matched by MFShutdown.
int startupCount();

}  // namespace nrv::sim
