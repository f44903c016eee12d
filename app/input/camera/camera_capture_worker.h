#pragma once
// The camera capture worker: the capture loop over one media type of one camera stream, with
// the worker's own binding of the camera library, captured into a buffer the worker owns.

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "input/camera/camera_device.h"
#include "input/sources/capture_channel.h"
#include "input/sources/capture_settings.h"

namespace nrv::input {

struct CameraCaptureStart {
  std::filesystem::path libraryFolder;
  std::filesystem::path rendererLibraryFolder;
  CameraID camera;
  MediaType mediaType;  // the choice's entry in the device list
  CaptureSettings settings;
};

// How long one wait for a frame may block, and how long a paused worker blocks for a control
// message before it looks again.
inline constexpr std::uint32_t cameraFrameWaitMs = 1000;
inline constexpr std::chrono::milliseconds cameraPausedWait{100};

// The worker's body. A format the renderer cannot read, a frame size it cannot render and a
// capture that does not start end it at once with an error line; a failed wait for a frame
// (stream error, end of stream, a frame larger than the buffer) ends it through the stop.
// Throws what its libraries throw (a missing library, an unknown result code); the capture is
// stopped before its buffer is freed on every path (see runCaptureLoop).
void cameraCaptureWorkerMain(CaptureWorkerPort& port, const CameraCaptureStart& start);

}  // namespace nrv::input
