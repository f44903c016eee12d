#include "input/camera/camera_capture_worker.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "imaging/renderer/buffer_checks.h"
#include "imaging/renderer/frame_layout.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/renderer/renderer_library.h"
#include "input/camera/camera_binding.h"
#include "input/camera/camera_capture_target.h"
#include "input/camera/camera_pixel_format.h"
#include "input/sources/capture_render.h"
#include "input/sources/single_frame_reply.h"

namespace nrv::input {
namespace {

using R = nrv_cam_result_e;

std::string deviceAndStream(const CameraID& camera) {
  return "device: " + std::to_string(camera.deviceIndex) + " stream: " + std::to_string(camera.streamIndex);
}

// Stops the library's capture when the worker leaves, however it leaves, and before the
// target the library writes into is freed.
class CaptureStopper {
 public:
  CaptureStopper(const CameraBinding& binding, CaptureWorkerPort& port) : binding_(binding), port_(port) {}
  ~CaptureStopper() {
    if (!armed_) return;
    try {
      const R stopped = binding_.stopCapture();
      if (stopped != R::cr_ok) port_.error("Failed to stop capture: " + cameraResultText(stopped) + ". Ending anyway.");
    } catch (...) {
      // An unknown result code: the capture has ended either way.
    }
  }
  CaptureStopper(const CaptureStopper&) = delete;
  CaptureStopper& operator=(const CaptureStopper&) = delete;

  // A start that was refused left no capture to stop.
  void disarm() { armed_ = false; }

 private:
  const CameraBinding& binding_;
  CaptureWorkerPort& port_;
  bool armed_ = true;
};

std::int32_t sideOf(std::uint32_t pixels) {
  return static_cast<std::int32_t>(std::min<std::uint32_t>(pixels, std::numeric_limits<std::int32_t>::max()));
}

// The bytes of one frame of the media type, or the reason it cannot be captured.
std::optional<std::uint64_t> frameBytesFor(const MediaType& type, nrv_rocl_pixfmt_e format, CaptureWorkerPort& port) {
  const std::string failure = "Failed to get frame size for format: " + imaging::pixelFormatText(format);
  if (const auto invalid = imaging::checkFrameSize(FrameSize{sideOf(type.width), sideOf(type.height)})) {
    port.error(failure + " (" + *invalid + ")");
    return std::nullopt;
  }
  const std::optional<std::uint64_t> bytes = imaging::frameSizeForPixelFormat(format, type.width, type.height);
  if (!bytes) port.error(failure);
  return bytes;
}

enum class FrameWait { ready, interrupted, failed };

// Waits for the next frame, handling control messages between the waits. Interrupted by a
// pause or the end; failed (after the error line) when no further frame can come.
FrameWait waitForFrame(const CameraBinding& binding, CaptureWorkerPort& port, CaptureWorkerState& state,
                       const CameraID& camera) {
  while (true) {
    port.handleControls(state);
    if (state.ended || state.paused) return FrameWait::interrupted;
    const R waited = binding.waitReceiveFrame(cameraFrameWaitMs);
    if (waited == R::cr_frame_ready) return FrameWait::ready;
    if (waited == R::cr_frame_timeout) continue;  // the wait itself blocked: no spinning
    port.error("Error on waitReceiveFrame: " + cameraResultText(waited) + " " + deviceAndStream(camera));
    return FrameWait::failed;
  }
}

// One frame: the single-frame answer, the render and the frame result.
void handleFrame(imaging::RendererLibrary& renderer, CaptureWorkerPort& port, CaptureWorkerState& state,
                 const CameraCaptureStart& start, const CameraCaptureTarget& target, nrv_rocl_pixfmt_e format) {
  const MediaType& type = start.mediaType;
  const std::span<const std::uint8_t> bytes = target.frame();
  if (state.frameRequest) {
    state.frameRequest->answer(RawFrame{std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                        static_cast<int>(type.width), static_cast<int>(type.height), format});
    state.frameRequest.reset();
  }
  const std::int64_t renderStart = systemClockNowUs();
  CaptureRender render = renderCaptureFrame(renderer, state.settings, {bytes, type.width, type.height, format});
  if (render.result != nrv_rocl_res_ok) port.error(renderFailureText(render.result));
  // Sent after a failed render too; camera frames carry no timecode.
  port.sendFrame(FrameResult{
      .width = type.width,
      .height = type.height,
      .outputs = std::move(render.outputs),
      .frameRate = type.frameRate(),
      .renderStartTimeUs = renderStart,
      .timecode = std::nullopt,
      .pixelFormatCode = static_cast<std::uint32_t>(type.format),
      .timestamp = 0,
  });
}

void captureLoop(const CameraBinding& binding, imaging::RendererLibrary& renderer, CaptureWorkerPort& port,
                 CaptureWorkerState& state, const CameraCaptureStart& start, const CameraCaptureTarget& target,
                 nrv_rocl_pixfmt_e format) {
  while (true) {
    port.handleControls(state, state.paused ? cameraPausedWait : std::chrono::milliseconds{0});
    if (state.ended) return;
    if (state.paused) continue;
    const FrameWait waited = waitForFrame(binding, port, state, start.camera);
    if (waited == FrameWait::failed) return;
    if (waited == FrameWait::interrupted) continue;
    // An "end" that came during the wait: no further render or result.
    port.handleControls(state);
    if (state.ended) return;
    handleFrame(renderer, port, state, start, target, format);
  }
}

}  // namespace

void cameraCaptureWorkerMain(CaptureWorkerPort& port, const CameraCaptureStart& start) {
  const CameraBinding binding(start.libraryFolder);
  imaging::RendererLibrary renderer(start.rendererLibraryFolder);
  CaptureWorkerState state{start.settings};
  const std::optional<nrv_rocl_pixfmt_e> format = rendererPixelFormatForCamera(start.mediaType.format);
  if (!format) {
    port.error("Format not supported");
    return;
  }
  const std::optional<std::uint64_t> frameBytes = frameBytesFor(start.mediaType, *format, port);
  if (!frameBytes) return;

  renderer.open();  // throws for a missing renderer, before the camera is started for nothing

  CameraCaptureTarget target(start.mediaType, *frameBytes);
  CaptureStopper stopper(binding, port);  // after the target: stops the capture before it is freed
  const CameraID& camera = start.camera;
  const R started = binding.startCapture(static_cast<std::uint32_t>(camera.deviceIndex),
                                         static_cast<std::uint32_t>(camera.streamIndex),
                                         static_cast<std::uint32_t>(camera.mediaTypeIndex), target.record());
  if (started != R::cr_ok) {
    stopper.disarm();
    port.error("Failed to initialize stream, " + deviceAndStream(camera) + ".");
    return;
  }
  port.info("Start Capturing " + deviceAndStream(camera) + " type: " + std::to_string(camera.mediaTypeIndex));
  captureLoop(binding, renderer, port, state, start, target, *format);
}

}  // namespace nrv::input
