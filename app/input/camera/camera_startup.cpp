/*
 * Creates the camera service through a factory and lists the cameras, reporting progress as it
 * goes. Failures of either step meet in failLoading, so each path ends in one call of done.
 */
#include "input/camera/camera_startup.h"

#include <exception>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/log/log_text_utils.h"
#include "input/camera/camera_service.h"

namespace nrv::input {
namespace {

using core::LogServices;

// Rethrowing is how the text is got out of the pointer, which must not be null.
std::string errorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// done(false) comes last, after the reason has been shown, logged and captured.
void failLoading(const StartupStatus& setStatus, const std::function<void(bool)>& done,
                 std::exception_ptr error) {
  setStatus("ERROR loading cameras:\n" + errorText(error), true);
  core::logService().logFatal("Failed to load cameras:", LogServices::camera,
                              core::LoggedError::fromException(error));
  core::crashReporter().captureException(error, "loadCameras");
  done(false);
}

}  // namespace

void loadCameras(const StartupStatus& setStatus, std::function<void(bool)> done,
                 const std::function<CameraService&()>& service) {
  setStatus("Loading cameras...", false);
  core::logService().logInfo("Loading cameras...", LogServices::camera);
  CameraService* camera = nullptr;
  try {
    camera = &service();
  } catch (...) {
    failLoading(setStatus, done, std::current_exception());
    return;
  }
  // setStatus and done are captured by value because the callback can run after loadCameras has
  // returned. A refused enumeration brings no error, so it ends in done(true) with the list as it
  // was.
  camera->enumerateCameraDevices([camera, setStatus, done](std::exception_ptr error) {
    if (error) {
      failLoading(setStatus, done, error);
      return;
    }
    core::logService().logSuccess("Found the following Cameras:", LogServices::camera);
    core::logService().logInfo(
        core::formatListForLog(
            "String", camera->devices(),
            [](const CameraSource& source) { return source.device.name; }, true),
        LogServices::camera);
    done(true);
  });
}

}  // namespace nrv::input
