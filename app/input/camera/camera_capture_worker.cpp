#include "input/camera/camera_capture_worker.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "imaging/renderer/buffer_checks.h"
#include "imaging/renderer/frame_layout.h"
#include "imaging/renderer/renderer_codes.h"
#include "input/camera/camera_binding.h"
#include "input/camera/camera_capture_target.h"
#include "input/camera/camera_pixel_format.h"
#include "input/sources/capture_loop.h"

namespace nrv::input {
namespace {

using R = nrv_cam_result_e;

std::string deviceAndStream(const CameraID& camera) {
  return "device: " + std::to_string(camera.deviceIndex) + " stream: " + std::to_string(camera.streamIndex);
}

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

// One camera stream in one media type. The library copies each frame into the target the
// source owns, and only while the worker waits for a frame; a lent frame is that target,
// stable until the next wait, so giving it back costs nothing. The capture is stopped
// before the target is freed.
class CameraCaptureSource final : public CaptureSource {
 public:
  explicit CameraCaptureSource(const CameraCaptureStart& start) : binding_(start.libraryFolder), start_(start) {}

  bool open(CaptureWorkerPort& port) override {
    const MediaType& type = start_.mediaType;
    format_ = rendererPixelFormatForCamera(type.format);
    if (!format_) {
      port.error("Format not supported");
      return false;
    }
    const std::optional<std::uint64_t> frameBytes = frameBytesFor(type, *format_, port);
    if (!frameBytes) return false;
    target_ = std::make_unique<CameraCaptureTarget>(type, *frameBytes);
    const CameraID& camera = start_.camera;
    const R started = binding_.startCapture(static_cast<std::uint32_t>(camera.deviceIndex),
                                            static_cast<std::uint32_t>(camera.streamIndex),
                                            static_cast<std::uint32_t>(camera.mediaTypeIndex), target_->record());
    if (started != R::cr_ok) {
      port.error("Failed to initialize stream, " + deviceAndStream(camera) + ".");
      return false;
    }
    port.info("Start Capturing " + deviceAndStream(camera) + " type: " + std::to_string(camera.mediaTypeIndex));
    return true;
  }

  FrameWait waitForFrame(CaptureWorkerPort& port) override {
    const R waited = binding_.waitReceiveFrame(cameraFrameWaitMs);
    if (waited == R::cr_frame_ready) return FrameWait::ready;
    if (waited == R::cr_frame_timeout) return FrameWait::none;  // the wait itself blocked: no spinning
    // A stream error, the end of the stream or a frame larger than the buffer: nothing more comes.
    port.error("Error on waitReceiveFrame: " + cameraResultText(waited) + " " + deviceAndStream(start_.camera));
    return FrameWait::failed;
  }

  std::optional<LentFrame> lendFrame(CaptureWorkerPort&) override {
    const MediaType& type = start_.mediaType;
    const double width = type.width;
    const double height = type.height;
    // Camera frames carry no timecode.
    FrameFigures figures{
        .frameSize = {width, height},
        .frameRate = type.frameRate(),
        .fourCC = static_cast<std::uint32_t>(type.format),
        .aspectRatio = height == 0.0 ? 0.0 : width / height,
        .timecode = std::nullopt,
    };
    return LentFrame({target_->frame(), type.width, type.height, *format_}, std::move(figures), [] {});
  }

  void stop(CaptureWorkerPort& port) override {
    try {
      const R stopped = binding_.stopCapture();
      if (stopped != R::cr_ok) port.error("Failed to stop capture: " + cameraResultText(stopped) + ". Ending anyway.");
    } catch (...) {
      // An unknown result code: the capture has ended either way.
    }
  }

 private:
  const CameraBinding binding_;
  const CameraCaptureStart& start_;
  std::optional<nrv_rocl_pixfmt_e> format_;
  std::unique_ptr<CameraCaptureTarget> target_;  // lives until the source goes, after the stop
};

}  // namespace

void cameraCaptureWorkerMain(CaptureWorkerPort& port, const CameraCaptureStart& start) {
  CameraCaptureSource source(start);
  runCaptureLoop(port, source, {start.rendererLibraryFolder, start.settings, cameraPausedWait});
}

}  // namespace nrv::input
