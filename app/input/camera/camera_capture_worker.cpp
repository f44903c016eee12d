#include "input/camera/camera_capture_worker.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "input/camera/camera_binding.h"
#include "input/camera/camera_capture_target.h"
#include "input/camera/camera_pixel_format.h"
#include "input/sources/capture_loop.h"

namespace nrv::input {
namespace {

using R = nrv_cam_result_e;

std::string deviceAndStream(const CameraID& camera) {
  return "device: " + std::to_string(camera.deviceIndex) +
         " stream: " + std::to_string(camera.streamIndex);
}

// The bytes of one frame of the media type, or nothing after the error line.
std::optional<std::uint64_t> frameBytesFor(const MediaType& type, nrv_rocl_pixfmt_e format,
                                           CaptureWorkerPort& port) {
  std::variant<std::uint64_t, std::string> bytes = cameraFrameBytes(type, format);
  if (auto* failure = std::get_if<std::string>(&bytes)) {
    port.error(std::move(*failure));
    return std::nullopt;
  }
  return std::get<std::uint64_t>(bytes);
}

// One camera stream in one media type. The library copies each frame into the target the
// source owns, and only while the worker waits for a frame; a lent frame is that target,
// stable until the next wait, so giving it back costs nothing. The capture is stopped
// before the target is freed.
class CameraCaptureSource final : public CaptureSource {
 public:
  explicit CameraCaptureSource(const CameraCaptureStart& start)
      : binding_(start.libraryFolder), start_(start) {}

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
    const R started =
        binding_.startCapture(static_cast<std::uint32_t>(camera.deviceIndex),
                              static_cast<std::uint32_t>(camera.streamIndex),
                              static_cast<std::uint32_t>(camera.mediaTypeIndex), target_->record());
    if (started != R::cr_ok) {
      port.error("Failed to initialize stream, " + deviceAndStream(camera) + ".");
      return false;
    }
    port.info("Start Capturing " + deviceAndStream(camera) +
              " type: " + std::to_string(camera.mediaTypeIndex));
    return true;
  }

  FrameWait waitForFrame(CaptureWorkerPort& port) override {
    const R waited = binding_.waitReceiveFrame(cameraFrameWaitMs);
    if (waited == R::cr_frame_ready) return FrameWait::ready;
    if (waited == R::cr_frame_timeout)
      return FrameWait::none;  // the wait itself blocked: no spinning
    // A stream error, the end of the stream or a frame larger than the buffer: nothing more comes.
    port.error("Error on waitReceiveFrame: " + cameraResultText(waited) + " " +
               deviceAndStream(start_.camera));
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
    return LentFrame({target_->frame(), type.width, type.height, *format_}, std::move(figures),
                     [] {});
  }

  void stop(CaptureWorkerPort& port) override {
    try {
      const R stopped = binding_.stopCapture();
      if (stopped != R::cr_ok)
        port.error("Failed to stop capture: " + cameraResultText(stopped) + ". Ending anyway.");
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
