#pragma once
// The start-up step "initialize_cameras": creates the camera service and lists the cameras.

#include <functional>
#include <string>

namespace nrv::input {

class CameraService;

// Shows start-up progress: the text and whether it is an error.
using StartupStatus = std::function<void(const std::string& text, bool isError)>;

// Runs on the main thread; `done` receives true once the cameras are listed, false when the
// library could not be loaded or the enumeration failed (the reason is shown and logged).
void loadCameras(const StartupStatus& setStatus, std::function<void(bool)> done,
                 const std::function<CameraService&()>& service);

}  // namespace nrv::input
