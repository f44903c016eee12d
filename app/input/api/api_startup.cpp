/*
 * Runs the server's start and turns each outcome into log lines and, when it did not start, an
 * error status. A false result counts as a warning, while an exception also goes to the crash
 * reporter and stops here, so the caller gets no result to check.
 */
#include "input/api/api_startup.h"

#include <exception>
#include <string>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"

namespace nrv::input {

void startApiServer(ApiServer& server, core::Observable<core::UIState>& uiState) {
  core::LogService& log = core::logService();
  core::setStatus(uiState, "Starting API server...");
  try {
    if (server.startApiListening()) {
      log.logSuccess("API server started.", core::LogServices::api);
    } else {
      // Reached when the server had been started before; a failed bind throws and lands in the
      // handler below.
      core::setStatus(uiState, "WARNING starting API server.", true);
      log.logWarning("Failed to start API server.", core::LogServices::api);
    }
  } catch (const std::exception& error) {
    core::setStatus(uiState, std::string("ERROR starting API server:\n") + error.what(), true);
    log.logError("Failed to start API server.", core::LogServices::api, error);
    core::crashReporter().captureException(std::current_exception(), "startApiServer");
  }
}

}  // namespace nrv::input
