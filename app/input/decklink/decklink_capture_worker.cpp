#include "input/decklink/decklink_capture_worker.h"

#include <span>
#include <string>
#include <vector>

#include "imaging/renderer/renderer_library.h"
#include "input/decklink/decklink_binding.h"
#include "input/decklink/decklink_stream_format.h"
#include "input/frames/decklink_pixel_format.h"
#include "input/sources/capture_render.h"
#include "input/sources/single_frame_reply.h"

namespace nrv::input {
namespace {

// Refused before anything was set up (not initialised, no such device, a capture runs).
constexpr std::int32_t deckLinkAbort = static_cast<std::int32_t>(0x80004004u);

// Stops the capture when the loop leaves, however it leaves.
class CaptureStopper {
 public:
  CaptureStopper(const DeckLinkBinding& binding, CaptureWorkerPort& port) : binding_(binding), port_(port) {}
  ~CaptureStopper() {
    try {
      const std::int32_t stopped = binding_.stopCapture();
      if (stopped != 0) port_.error("Failed to stop DeckLink Capture: " + formatDeckLinkError(binding_, stopped));
    } catch (...) {
      // The library went missing; there is nothing left to stop.
    }
  }
  CaptureStopper(const CaptureStopper&) = delete;
  CaptureStopper& operator=(const CaptureStopper&) = delete;

 private:
  const DeckLinkBinding& binding_;
  CaptureWorkerPort& port_;
};

// A frame the library lent; given back once, however the pass ends.
class LentFrame {
 public:
  LentFrame(const DeckLinkBinding& binding, const DeckLinkFrame* frame) : binding_(binding), frame_(frame) {}
  ~LentFrame() { giveBack(); }
  LentFrame(const LentFrame&) = delete;
  LentFrame& operator=(const LentFrame&) = delete;

  const DeckLinkFrame& record() const { return *frame_; }
  void giveBack() noexcept {
    if (frame_ == nullptr) return;
    frame_ = nullptr;
    try {
      binding_.releaseVideoFrame();
    } catch (...) {
    }
  }

 private:
  const DeckLinkBinding& binding_;
  const DeckLinkFrame* frame_;
};

// Starts the capture; false (after the error line) when it could not.
bool startCapture(const DeckLinkBinding& binding, CaptureWorkerPort& port, std::int64_t persistentId) {
  const std::int32_t started = binding.startCapture(persistentId);
  if (started == 0) return true;
  if (started == deckLinkGeneralFailure) {
    port.error("ERROR starting DeckLink capture: Device already in use.");
    return false;
  }
  port.error("ERROR starting DeckLink capture: " + formatDeckLinkError(binding, started));
  // A start that failed after it chose the device leaves the capture set up; stopping it
  // frees the device for the next start.
  if (started != deckLinkAbort) binding.stopCapture();
  return false;
}

DeckLinkStreamState readStreamState(const DeckLinkBinding& binding, CaptureWorkerPort& port) {
  DeckLinkStreamState s;
  const std::int32_t read = binding.getStreamState(&s.changed, &s.fieldDominance, &s.inputFlags, &s.pixelFormat,
                                                   &s.frameDuration, &s.timeScale, &s.displayMode);
  if (read != 0) port.error("Failed to get DeckLink Stream Format: " + formatDeckLinkError(binding, read));
  return s;
}

// Waits for the next frame, handling control messages between the waits; null once the
// worker must end.
const DeckLinkFrame* waitForFrame(const DeckLinkBinding& binding, CaptureWorkerPort& port, CaptureWorkerState& state) {
  bool failing = false;
  while (true) {
    port.handleControls(state, state.paused ? deckLinkIdleWait : std::chrono::milliseconds{0});
    if (state.ended) return nullptr;
    if (state.paused) continue;
    DeckLinkFrame* frame = nullptr;
    const std::int32_t waited = binding.requestWaitFrame(deckLinkFrameWaitMs, &frame);
    if (waited == 0 && frame != nullptr) return frame;
    if (waited != 0) {
      if (!failing) port.error("Failed to wait for a DeckLink frame: " + formatDeckLinkError(binding, waited));
      failing = true;
      // A wait that fails at once is not tried again at once.
      port.handleControls(state, deckLinkIdleWait);
    } else {
      failing = false;
    }
  }
}

bool isUsable(const DeckLinkFrame& frame) {
  return frame.pixels != nullptr && frame.width > 0 && frame.height > 0 && frame.rowBytes > 0;
}

// One frame: the single-frame answer, the render and the frame result. The frame goes back
// to the library before the result is sent.
void handleFrame(LentFrame& lent, imaging::RendererLibrary& renderer, CaptureWorkerPort& port,
                 CaptureWorkerState& state, double frameRate) {
  const DeckLinkFrame& frame = lent.record();
  if (!isUsable(frame)) {
    port.error("Invalid DeckLink frame: " + std::to_string(frame.width) + " x " + std::to_string(frame.height) +
               ", " + std::to_string(frame.rowBytes) + " bytes a row");
    return;
  }
  // The bytes the library holds for this frame; nothing reads past them.
  const std::uint64_t byteCount = std::uint64_t(frame.rowBytes) * std::uint64_t(frame.height);
  const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(frame.pixels), byteCount);
  const auto width = static_cast<std::uint32_t>(frame.width);
  const auto height = static_cast<std::uint32_t>(frame.height);
  const BMDPixelFormat format = parseBMDPixelFormat(frame.pixelFormat);
  const nrv_rocl_pixfmt_e rendererFormat = rendererPixelFormatFor(format);

  if (state.frameRequest) {
    state.frameRequest->answer(RawFrame{std::vector<std::uint8_t>(bytes.begin(), bytes.end()), frame.width,
                                        frame.height, rendererFormat});
    state.frameRequest.reset();
  }
  const std::int64_t renderStart = systemClockNowUs();
  if (rendererFormat == nrv_rocl_pixfmt_none) {
    port.error("Invalid Pixel Format: " + std::to_string(frame.pixelFormat));
    state.ended = true;
    return;
  }
  CaptureRender render = renderCaptureFrame(renderer, state.settings, {bytes, width, height, rendererFormat});
  if (render.result != nrv_rocl_res_ok) port.error(renderFailureText(render.result));
  // What the result needs of the record is read before the record goes back to the library.
  const core::DeckLinkTimecode timecode{frame.timecodeHours, frame.timecodeMinutes, frame.timecodeSeconds,
                                        frame.timecodeFrames};
  const std::uint32_t pixelFormatCode = frame.pixelFormat;
  lent.giveBack();
  if (port.mustEnd()) return;
  port.sendFrame(FrameResult{
      .width = width,
      .height = height,
      .outputs = std::move(render.outputs),
      .frameRate = frameRate,
      .renderStartTimeUs = renderStart,
      .timecode = timecode,
      .pixelFormatCode = pixelFormatCode,
  });
}

}  // namespace

void deckLinkCaptureLoop(CaptureWorkerPort& port, const DeckLinkCaptureStart& start) {
  const DeckLinkBinding binding(start.libraryFolder);
  imaging::RendererLibrary renderer(start.rendererLibraryFolder);
  CaptureWorkerState state{start.settings};
  if (!startCapture(binding, port, start.persistentId)) return;
  const CaptureStopper stopper(binding, port);
  while (!state.ended) {
    port.handleControls(state, state.paused ? deckLinkIdleWait : std::chrono::milliseconds{0});
    if (state.ended) break;
    if (state.paused) continue;
    const DeckLinkStreamState stream = readStreamState(binding, port);
    if (stream.changed) port.info(streamFormatText(stream));
    const DeckLinkFrame* frame = waitForFrame(binding, port, state);
    if (frame == nullptr) break;
    LentFrame lent(binding, frame);
    if (state.ended) break;
    handleFrame(lent, renderer, port, state, frameRateOf(stream));
  }
}

}  // namespace nrv::input
