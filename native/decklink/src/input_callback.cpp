/*
 * Receives the API's reports and turns them into stream state and frames for callers. A format
 * change works on a copy of the state, restarts the input with the detected format where needed,
 * and then stores the copy under stateMutex_, where getStreamState picks it up. An arriving frame
 * is copied, with its timecode, into the frame slot only while a caller has asked for one. Both
 * entry points that the API calls turn exceptions into result codes.
 */
#include "input_callback.h"

#include <atomic>
#include <cstring>
#include <limits>

#include "failure_line.h"
#include "nrv_com/bstr.h"
#include "nrv_text/utf_text.h"

namespace nrv::native::decklink {

using com::E_FAIL;
using com::E_POINTER;
using com::S_FALSE;
using com::S_OK;
using namespace api::detected_signal_flags;

namespace {

// Atomic because the API's threads read it while initialize may be setting it, and they don't hold
// Capture's mutex_.
std::atomic<bool> verboseFlag{false};

void verbose(const char* line) {
  if (isVerbose()) logLine(line, LogLevel::info);
}

// Null stands for a value outside the listed ones, which onFormatChanged answers with E_FAIL.
const char* fieldDominanceName(api::FieldDominance dominance) {
  switch (dominance) {
    case api::FieldDominance::unknown:
      return "unknown";
    case api::FieldDominance::lowerFieldFirst:
      return "lower field first";
    case api::FieldDominance::upperFieldFirst:
      return "upper field first";
    case api::FieldDominance::progressive:
      return "progressive";
    case api::FieldDominance::progressiveSegmented:
      return "progressive segmented frame";
  }
  return nullptr;
}

api::PixelFormat chosen(const char* depthLine, api::PixelFormat format) {
  verbose(depthLine);
  return format;
}

// The pixel format for a detected colour space and depth, or unspecified when the library
// has none for it.
api::PixelFormat pixelFormatFor(std::uint32_t detected) {
  // The caller makes sure that a colour flag is set, so without yCbCr422 the signal is taken as
  // RGB 4:4:4. Detected yCbCr422 with bitDepth10 gives yuv10, while yCbCr422 with only bitDepth12
  // gives unspecified.
  if (detected & yCbCr422) {
    verbose("YCbCr422, ");
    if (detected & bitDepth8) return chosen("8-bit depth", api::PixelFormat::yuv8);
    if (detected & bitDepth10) return chosen("10-bit depth", api::PixelFormat::yuv10);
    return api::PixelFormat::unspecified;
  }
  verbose("RGB444, ");
  if (detected & bitDepth8) return chosen("8-bit depth", api::PixelFormat::bgra8);
  if (detected & bitDepth10) return chosen("10-bit depth", api::PixelFormat::rgb10);
  if (detected & bitDepth12) return chosen("12-bit depth", api::PixelFormat::rgb12);
  return api::PixelFormat::unspecified;
}

}  // namespace

void setVerbose(bool verbose) { verboseFlag.store(verbose); }
bool isVerbose() { return verboseFlag.load(); }

// Copy and reset happen under one lock, so a change stored by another thread keeps its mark: it
// shows up in this copy or in the next.
StreamState InputCallback::takeStreamState() {
  std::lock_guard lock(stateMutex_);
  StreamState taken = state_;
  state_.formatChanged = false;
  return taken;
}

StreamState InputCallback::streamState() const {
  std::lock_guard lock(stateMutex_);
  return state_;
}

// startCapture calls this before it starts the streams. When the rate can't be read, both old
// values stay, so duration and scale remain a matching pair; the field dominance is stored either
// way.
void InputCallback::adoptMode(api::IDeckLinkDisplayMode& mode) {
  std::int64_t frameDuration = 0;
  std::int64_t timeScale = 0;
  const HRESULT rate = mode.GetFrameRate(&frameDuration, &timeScale);
  if (com::failed(rate)) logFailure(rate, LogLevel::warning);
  const auto dominance = static_cast<std::int32_t>(mode.GetFieldDominance());
  std::lock_guard lock(stateMutex_);
  if (com::succeeded(rate)) {
    state_.frameDuration = frameDuration;
    state_.timeScale = timeScale;
  }
  state_.fieldDominance = dominance;
}

HRESULT InputCallback::VideoInputFormatChanged(std::uint32_t events,
                                               api::IDeckLinkDisplayMode* newMode,
                                               std::uint32_t detectedSignalFlags) {
  try {
    return onFormatChanged(events, newMode, detectedSignalFlags);
  } catch (...) {
    logFailure(com::E_UNEXPECTED, LogLevel::warning);
    return com::E_UNEXPECTED;
  }
}

HRESULT InputCallback::onFormatChanged(std::uint32_t events, api::IDeckLinkDisplayMode* newMode,
                                       std::uint32_t detected) {
  using namespace api::format_changed_events;
  verbose("Video Input Format Changed");
  // Only this handler changes the format fields, so it works on a copy and stores it back in
  // one step whatever way it leaves; the changed mark is set in every case.
  StreamState next = streamState();
  next.formatChanged = true;
  const std::int32_t previousPixelFormat = next.pixelFormat;
  // The destructor runs after the return value is worked out, so callers see the new state only
  // once restartStreams has returned.
  struct Commit {
    InputCallback& self;
    StreamState& next;
    ~Commit() {
      std::lock_guard lock(self.stateMutex_);
      self.state_ = next;
    }
  } commit{*this, next};

  // Both branches that use newMode come later, so null is refused here. A change of colour space
  // alone gets by without it.
  if ((events & (fieldDominanceChanged | displayModeChanged)) != 0 && newMode == nullptr) {
    logFailure(E_POINTER, LogLevel::warning);
    return E_POINTER;
  }
  if (events & fieldDominanceChanged) {
    const api::FieldDominance dominance = newMode->GetFieldDominance();
    next.fieldDominance = static_cast<std::int32_t>(dominance);
    verbose("Input field dominance changed to: ");
    const char* name = fieldDominanceName(dominance);
    if (name == nullptr) {
      logFailure(E_FAIL, LogLevel::warning);
      return E_FAIL;
    }
    verbose(name);
  }
  if (events & colorspaceChanged) {
    verbose("Input color space changed to: ");
    // With neither colour flag the pixel format stays as it was, and the streams are still
    // restarted below.
    if (detected & (yCbCr422 | rgb444)) {
      const api::PixelFormat format = pixelFormatFor(detected);
      if (format == api::PixelFormat::unspecified) {
        logFailure(E_FAIL, LogLevel::warning);
        return E_FAIL;
      }
      next.pixelFormat = static_cast<std::int32_t>(format);
    }
  }
  if (events & displayModeChanged) {
    next.displayMode = static_cast<std::int32_t>(newMode->GetDisplayMode());
    com::UniqueBstr name;
    const HRESULT nameResult = newMode->GetName(name.put());
    if (com::failed(nameResult)) logFailure(nameResult, LogLevel::warning);
    const HRESULT rateResult = newMode->GetFrameRate(&next.frameDuration, &next.timeScale);
    if (com::failed(rateResult)) logFailure(rateResult, LogLevel::warning);
    if (isVerbose())
      logLine("Input display mode changed to: " + text::utf16ToUtf8(name.view()), LogLevel::info);
    if (detected & dualStream3d) {
      next.inputFlags |= static_cast<std::int32_t>(api::video_input_flags::dualStream3d);
      verbose(" (3D)");
    }
  }
  // A change of field dominance alone needs no restart. A capture started in yuv8 that meets
  // 10-bit YCbCr 4:2:2 gets colorspaceChanged, sets yuv10 and restarts with it.
  if ((events & (displayModeChanged | colorspaceChanged)) != 0 ||
      next.pixelFormat != previousPixelFormat) {
    verbose("restarting streams...");
    return restartStreams(next);
  }
  return S_OK;
}

// The streams are stopped and queued frames of the old format flushed before the input is enabled
// with the new one. A failed step is logged and the next still runs; the answer is that of
// StartStreams alone.
HRESULT InputCallback::restartStreams(const StreamState& state) {
  if (const HRESULT stop = input_->StopStreams(); com::failed(stop))
    logFailure(stop, LogLevel::warning);
  if (const HRESULT flush = input_->FlushStreams(); com::failed(flush))
    logFailure(flush, LogLevel::warning);
  const HRESULT enable = input_->EnableVideoInput(static_cast<api::DisplayMode>(state.displayMode),
                                                  static_cast<api::PixelFormat>(state.pixelFormat),
                                                  static_cast<std::uint32_t>(state.inputFlags));
  if (com::failed(enable)) logFailure(enable, LogLevel::warning);
  const HRESULT start = input_->StartStreams();
  if (com::failed(start)) logFailure(start, LogLevel::warning);
  return start;
}

HRESULT InputCallback::VideoInputFrameArrived(api::IDeckLinkVideoInputFrame* videoFrame,
                                              api::IDeckLinkAudioInputPacket*) {
  try {
    return onFrameArrived(videoFrame);
  } catch (...) {
    logFailure(com::E_UNEXPECTED, LogLevel::warning);
    return com::E_UNEXPECTED;
  }
}

HRESULT InputCallback::onFrameArrived(api::IDeckLinkVideoInputFrame* videoFrame) {
  // Frames that nobody asked for are dropped before anything is read from them.
  if (videoFrame == nullptr || !frameSlot_.wantsFrame()) return S_OK;

  DeckLinkFrame arrived{};
  arrived.rowBytes = videoFrame->GetRowBytes();
  arrived.width = videoFrame->GetWidth();
  arrived.height = videoFrame->GetHeight();
  arrived.pixelFormat = static_cast<std::uint32_t>(videoFrame->GetPixelFormat());
  void* source = nullptr;
  const HRESULT bytes = videoFrame->GetBytes(&source);
  if (com::failed(bytes) || source == nullptr) {
    logFailure(com::failed(bytes) ? bytes : E_POINTER, LogLevel::warning);
    // The frame is dropped, but the request mark in the slot is still set, so the next frame gets
    // its turn.
    return S_OK;
  }
  // A frame whose size makes no sense is dropped rather than copied out of bounds.
  if (arrived.width <= 0 || arrived.height <= 0 || arrived.rowBytes <= 0 ||
      static_cast<std::uint64_t>(arrived.rowBytes) * static_cast<std::uint64_t>(arrived.height) >
          std::numeric_limits<std::uint32_t>::max()) {
    logFailure(com::E_INVALIDARG, LogLevel::warning);
    return S_OK;
  }
  // The check above keeps the product within 32 bits. At 1920 x 1080 in 8-bit 4:2:2 a row of 3840
  // bytes gives 3840 * 1080 = 4147200.
  const std::size_t size =
      static_cast<std::size_t>(arrived.rowBytes) * static_cast<std::size_t>(arrived.height);
  std::unique_ptr<HeldFrame> held = frameSlot_.blankFrame(size);
  DeckLinkFrame& record = held->record;
  // Assigning arrived overwrites the whole record, including the pointer that blankFrame set, so
  // the pointer has to be in arrived first.
  arrived.pixels = held->pixels.get();
  record = arrived;
  // The source bytes belong to the API's frame, to which no reference is kept here, so the caller
  // needs a copy.
  std::memcpy(held->pixels.get(), source, size);

  com::ComPtr<api::IDeckLinkTimecode> timecode;
  const HRESULT timecodeResult =
      videoFrame->GetTimecode(api::TimecodeFormat::rp188Any, timecode.put());
  // S_FALSE is a success code, so with that answer neither branch runs: nothing is logged and the
  // timecode fields stay 0.
  if (timecodeResult == S_OK && timecode) {
    std::uint8_t hours = 0, minutes = 0, seconds = 0, frames = 0;
    const HRESULT components = timecode->GetComponents(&hours, &minutes, &seconds, &frames);
    if (com::failed(components)) {
      logFailure(components, LogLevel::warning);
      // A failed call may have written some of the parts, so all four are cleared together.
      hours = minutes = seconds = frames = 0;
    }
    if (timecode->GetFlags() & api::timecode_flags::fieldMark)
      logLine("FIELD MARK\n", LogLevel::info);
    record.timecodeHours = hours;
    record.timecodeMinutes = minutes;
    record.timecodeSeconds = seconds;
    record.timecodeFrames = frames;
  } else if (com::failed(timecodeResult)) {
    logFailure(timecodeResult, LogLevel::warning);
  }
  // Comes last because a waiting caller may read the record as soon as it is in the slot.
  frameSlot_.fill(std::move(held));
  return S_OK;
}

}  // namespace nrv::native::decklink
