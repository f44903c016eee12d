// Capturing one device: start and stop by persistent ID, the stream state, and the frame
// hand-over.

#include <chrono>

#include "capture.h"
#include "failure_line.h"

namespace nrv::native::decklink {

using com::E_ABORT;
using com::E_FAIL;
using com::E_POINTER;
using com::S_OK;

namespace {

// The input is enabled with these before the signal is known. Format detection then lets the API
// report the real format to the input callback, which restarts the streams with it.
constexpr api::DisplayMode kStartMode = api::DisplayMode::hd1080i50;
constexpr api::PixelFormat kStartPixelFormat = api::PixelFormat::yuv8;
constexpr std::uint32_t kStartFlags = api::video_input_flags::enableFormatDetection;

}  // namespace

// Expects mutex_ to be held. It searches the list left by the last enumerate, and the first device
// with the ID wins. A device that can't be read is logged and skipped, so it doesn't hide the ones
// after it.
com::ComPtr<api::IDeckLink> Capture::findDeviceLocked(std::int64_t persistentId) {
  for (const auto& device : devices_) {
    com::ComPtr<api::IDeckLinkProfileAttributes> attributes;
    const HRESULT queried = device.queryInto(attributes);
    // A query that succeeds but hands out no object counts as E_POINTER, so a missing object isn't
    // logged with a success code.
    if (com::failed(queried) || !attributes) {
      logFailure(com::failed(queried) ? queried : E_POINTER, LogLevel::error);
      continue;
    }
    std::int64_t id = 0;
    const HRESULT read = attributes->GetInt(api::AttributeId::persistentId, &id);
    if (com::failed(read)) {
      logFailure(read, LogLevel::error);
      continue;
    }
    if (id == persistentId) return device;
  }
  return {};
}

HRESULT Capture::startCapture(std::int64_t persistentId) {
  std::lock_guard lock(mutex_);
  if (!initialized_) {
    logLine("Capture Object not m_initialized! [startCapture]", LogLevel::error);
    return E_ABORT;
  }
  // A start that failed after the device was found can leave selectedDevice_ set, so a second try
  // is refused too until stopCapture has run.
  if (selectedDevice_ || input_) {
    logLine("Capture is already running. Stop before starting again! [startCapture]",
            LogLevel::error);
    return E_ABORT;
  }
  selectedDevice_ = findDeviceLocked(persistentId);
  if (!selectedDevice_) {
    logLine("No Matching device with persistent ID found!", LogLevel::error);
    return E_ABORT;
  }
  // From here on a failure leaves the capture set up, and stopCapture clears it.
  if (const HRESULT queried = selectedDevice_.queryInto(input_); com::failed(queried) || !input_) {
    input_.reset();
    logFailure(com::failed(queried) ? queried : E_POINTER, LogLevel::error);
    return com::failed(queried) ? queried : E_POINTER;
  }
  // The callback gets the input because it restarts the streams itself on a format change. It is
  // registered before the input is enabled, so it is in place for the first report.
  inputCallback_ = com::makeComObject<InputCallback>(input_);
  if (const HRESULT registered = input_->SetCallback(inputCallback_.get());
      com::failed(registered)) {
    logFailure(registered, LogLevel::error);
    return registered;
  }
  const HRESULT enabled = input_->EnableVideoInput(kStartMode, kStartPixelFormat, kStartFlags);
  // This failure undoes the whole start and writes no log line. As the device list is emptied too,
  // another startCapture with the same ID finds no device until enumerate has run.
  if (enabled == E_FAIL) {
    // The device is in use by another program. The list must be enumerated again first.
    endCaptureLocked();
    devices_.clear();
    return E_FAIL;
  }
  if (com::failed(enabled)) {
    logFailure(enabled, LogLevel::error);
    return enabled;
  }
  // The rate and field dominance of the start mode, for a signal that matches it from the
  // start and so never reports a format change.
  com::ComPtr<api::IDeckLinkDisplayMode> mode;
  const HRESULT described = input_->GetDisplayMode(kStartMode, mode.put());
  if (com::failed(described) || !mode) {
    logFailure(com::failed(described) ? described : E_POINTER, LogLevel::warning);
  } else {
    inputCallback_->adoptMode(*mode);
  }
  const HRESULT started = input_->StartStreams();
  if (com::failed(started)) logFailure(started, LogLevel::error);
  return started;
}

// Expects mutex_ to be held and copes with a capture that is half set up or not there at all. A
// step that fails is logged and the next one still runs.
HRESULT Capture::endCaptureLocked() {
  HRESULT result = S_OK;
  if (input_) {
    // Unregistering first waits for a callback in progress, so no restart after a format
    // change can enable the input again once it is disabled, and the input lets go of the
    // callback, which holds the input in turn.
    if (const HRESULT unregistered = input_->SetCallback(nullptr); com::failed(unregistered)) {
      logFailure(unregistered, LogLevel::warning);
    }
    if (const HRESULT stopped = input_->StopStreams(); com::failed(stopped))
      logFailure(stopped, LogLevel::warning);
    result = input_->DisableVideoInput();
    if (com::failed(result)) logFailure(result, LogLevel::warning);
  }
  inputCallback_.reset();
  selectedDevice_.reset();
  input_.reset();
  return result;
}

HRESULT Capture::stopCapture() {
  std::lock_guard lock(mutex_);
  if (!initialized_) {
    logLine("Capture Object not m_initialized!", LogLevel::error);
    return E_ABORT;
  }
  // Without an input the call still goes on and answers S_OK, because a start that failed early
  // can have left selectedDevice_ set, which would block the next start.
  if (!input_) logLine("Can't stop capturing, because capture is not running.", LogLevel::info);
  return endCaptureLocked();
}

// Names the first thing that is missing. After initialize but before startCapture, the log line
// reads "Capture is not running. [getStreamState]".
bool Capture::isRunningLocked(const std::string& callTag) {
  const char* refusal = !initialized_     ? "Capture Object not m_initialized! "
                        : !input_         ? "Capture is not running. "
                        : !inputCallback_ ? "InputCallback has not been set up. "
                                          : nullptr;
  if (refusal != nullptr) logLine(refusal + callTag, LogLevel::error);
  return refusal == nullptr;
}

HRESULT Capture::getStreamState(const StreamStateTargets& targets) {
  std::lock_guard lock(mutex_);
  if (!isRunningLocked("[getStreamState]")) return E_ABORT;
  // Taking the state also clears its changed mark, even when the caller passes null for
  // formatChanged. Null targets are skipped.
  const StreamState state = inputCallback_->takeStreamState();
  if (targets.formatChanged) *targets.formatChanged = state.formatChanged;
  if (targets.fieldDominance) *targets.fieldDominance = state.fieldDominance;
  if (targets.inputFlags) *targets.inputFlags = state.inputFlags;
  if (targets.pixelFormat) *targets.pixelFormat = state.pixelFormat;
  if (targets.frameDuration) *targets.frameDuration = state.frameDuration;
  if (targets.timeScale) *targets.timeScale = state.timeScale;
  if (targets.displayMode) *targets.displayMode = state.displayMode;
  return S_OK;
}

HRESULT Capture::requestWaitFrame(std::int32_t timeoutMs, DeckLinkFrame** frame) {
  com::ComPtr<InputCallback> callback;
  {
    std::lock_guard lock(mutex_);
    if (!isRunningLocked("[requestWaitFrame]")) return E_ABORT;
    if (frame == nullptr) {
      logFailure(E_POINTER, LogLevel::error);
      return E_POINTER;
    }
    callback = inputCallback_;
  }
  // A timeout of 0 or less looks into the slot without waiting. When no frame comes, the answer is
  // still S_OK and *frame is left as it was, so a caller has to set it to null beforehand to
  // notice.
  DeckLinkFrame* taken = callback->frameSlot().request(std::chrono::milliseconds(timeoutMs));
  if (taken == nullptr) {
    logLine("No Frame Received in time", LogLevel::warning);
  } else {
    *frame = taken;
  }
  return S_OK;
}

HRESULT Capture::releaseVideoFrame() {
  com::ComPtr<InputCallback> callback;
  {
    std::lock_guard lock(mutex_);
    if (!inputCallback_) {
      logLine("InputCallback has not been set up. [releaseVideoFrame]", LogLevel::error);
      return E_ABORT;
    }
    callback = inputCallback_;
  }
  // An empty slot is logged but still answered with S_OK, so a second release in a row is no error
  // to the caller.
  if (!callback->frameSlot().release())
    logLine("Frame is NULL [releaseVideoFrame]", LogLevel::error);
  return S_OK;
}

}  // namespace nrv::native::decklink
