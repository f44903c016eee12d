// The C exports of the DeckLink capture library. No exception leaves through them.

#include <cstdio>
#include <cstring>

#include "capture.h"
#include "failure_line.h"
#include "nrv_native_log/native_export.h"

using nrv::native::LogLevel;
using nrv::native::decklink::Capture;
using nrv::native::decklink::HRESULT;

namespace {

// Runs the body of an export and turns an exception into E_UNEXPECTED. Locks taken in the body are
// released as the exception unwinds. The logged place is this catch block, not the point where the
// exception arose.
template <class Body>
HRESULT guarded(Body body) {
  try {
    return body();
  } catch (...) {
    nrv::native::decklink::logFailure(nrv::com::E_UNEXPECTED, LogLevel::error);
    return nrv::com::E_UNEXPECTED;
  }
}

}  // namespace

NRV_NATIVE_EXPORT HRESULT initialize(bool verbose) {
  return guarded([&] { return Capture::instance().initialize(verbose); });
}

NRV_NATIVE_EXPORT void dispose() {
  // The body answers S_OK because guarded expects an HRESULT; the export itself returns nothing,
  // so an exception shows up only in the log.
  guarded([] {
    Capture::instance().dispose();
    return nrv::com::S_OK;
  });
}

NRV_NATIVE_EXPORT HRESULT getVersion(std::int64_t* version) {
  return guarded([&] { return Capture::instance().getVersion(version); });
}

NRV_NATIVE_EXPORT HRESULT enumerate(std::int32_t* count, DeckLinkDeviceInfo** devices) {
  return guarded([&] { return Capture::instance().enumerate(count, devices); });
}

NRV_NATIVE_EXPORT HRESULT startCapture(std::int64_t persistentId) {
  return guarded([&] { return Capture::instance().startCapture(persistentId); });
}

NRV_NATIVE_EXPORT HRESULT stopCapture() {
  return guarded([] { return Capture::instance().stopCapture(); });
}

NRV_NATIVE_EXPORT HRESULT getStreamState(bool* formatChanged, std::int32_t* fieldDominance,
                                         std::int32_t* inputFlags, std::int32_t* pixelFormat,
                                         std::int64_t* frameDuration, std::int64_t* timeScale,
                                         std::int32_t* displayMode) {
  return guarded([&] {
    // The values fill StreamStateTargets by position. Several have the same pointer type, so
    // swapping two, such as fieldDominance and inputFlags, would compile and mix up the caller's
    // values.
    return Capture::instance().getStreamState({formatChanged, fieldDominance, inputFlags,
                                               pixelFormat, frameDuration, timeScale, displayMode});
  });
}

NRV_NATIVE_EXPORT HRESULT requestWaitFrame(std::int32_t timeoutMs, DeckLinkFrame** frame) {
  return guarded([&] { return Capture::instance().requestWaitFrame(timeoutMs, frame); });
}

NRV_NATIVE_EXPORT HRESULT releaseVideoFrame() {
  return guarded([] { return Capture::instance().releaseVideoFrame(); });
}

NRV_NATIVE_EXPORT void printHR(HRESULT result) {
  try {
    const std::string text = nrv::native::decklink::resultText(result);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Without the flush the line could stay in stdout's buffer when the output goes to a file or
    // pipe.
    std::fflush(stdout);
  } catch (...) {
  }
}

// A null text is ignored. Otherwise the caller gets a new[] copy with its closing null, which has
// to be freed with delete[], or null when building it threw.
NRV_NATIVE_EXPORT void hrToString(HRESULT result, char** text) {
  if (text == nullptr) return;
  try {
    const std::string message = nrv::native::decklink::resultText(result);
    char* copy = new char[message.size() + 1];
    std::memcpy(copy, message.c_str(), message.size() + 1);
    *text = copy;
  } catch (...) {
    *text = nullptr;
  }
}
