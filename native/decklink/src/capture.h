#pragma once
// The library's one capture object: the API's iterator and device list, the device being
// captured with its input and input callback, and COM use of the process.
//
// Locking: mutex_ guards every member. It is held for the whole of each export except the
// wait for a frame, which holds only a counted reference to the input callback, so stopping
// or disposing never leaves a waiting caller with a missing object.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "input_callback.h"
#include "nrv_com/com_ptr.h"
#include "nrv_decklink/decklink_abi.h"
#include "nrv_decklink_api/decklink_interfaces.h"
#include "profile_callback.h"

namespace nrv::native::decklink {

struct StreamStateTargets {
  bool* formatChanged;
  std::int32_t* fieldDominance;
  std::int32_t* inputFlags;
  std::int32_t* pixelFormat;
  std::int64_t* frameDuration;
  std::int64_t* timeScale;
  std::int32_t* displayMode;
};

class Capture {
 public:
  static Capture& instance();

  HRESULT initialize(bool verbose);
  void dispose();
  HRESULT getVersion(std::int64_t* version);
  HRESULT enumerate(std::int32_t* count, DeckLinkDeviceInfo** devices);

  HRESULT startCapture(std::int64_t persistentId);
  HRESULT stopCapture();
  HRESULT getStreamState(const StreamStateTargets& targets);
  HRESULT requestWaitFrame(std::int32_t timeoutMs, DeckLinkFrame** frame);
  HRESULT releaseVideoFrame();

 private:
  Capture() = default;

  HRESULT initializeLocked(bool verbose);
  // Stops the input and drops the device, input and callback; answers the result of
  // disabling the input (S_OK when there was none).
  HRESULT endCaptureLocked();
  com::ComPtr<api::IDeckLink> findDeviceLocked(std::int64_t persistentId);
  // Whether a capture is set up; otherwise logs why not, tagged with the refused call.
  bool isRunningLocked(const std::string& callTag);

  std::mutex mutex_;
  com::ComPtr<api::IDeckLinkIterator> iterator_;
  com::ComPtr<api::IDeckLink> selectedDevice_;
  com::ComPtr<api::IDeckLinkInput> input_;
  bool initialized_ = false;
  bool comStarted_ = false;
  std::vector<com::ComPtr<api::IDeckLink>> devices_;
  com::ComPtr<InputCallback> inputCallback_;
  com::ComPtr<ProfileCallback> profileCallback_;
};

}  // namespace nrv::native::decklink
