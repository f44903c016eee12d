/*
 * Builds the run's options from the environment, starting from the defaults in ProgramOptions. A
 * number that does not parse or is out of range, or a blank API address, is logged and leaves its
 * default standing.
 */
#include "program/program_options.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "core/log/log_service.h"

namespace nrv::core {

ProgramOptions readProgramOptions(LogService& log) {
  ProgramOptions options;
  if (qEnvironmentVariableIsSet("NRV_EXIT_AFTER_STARTUP_MS")) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("NRV_EXIT_AFTER_STARTUP_MS", &ok);
    // Zero is a usable delay: "0" sets 0 ms, while "-5" or "soon" warns and leaves the optional
    // empty.
    if (ok && ms >= 0) {
      options.exitAfterStartup = std::chrono::milliseconds(ms);
    } else {
      log.logWarning("Ignoring NRV_EXIT_AFTER_STARTUP_MS: not a number of milliseconds");
    }
  }
  // An unset variable reads as a null QString, which becomes the empty default.
  options.crashReportDsn = qEnvironmentVariable("NRV_CRASH_REPORT_DSN").toStdString();
  if (qEnvironmentVariableIsSet("NRV_API_ADDRESS")) {
    const QString address = qEnvironmentVariable("NRV_API_ADDRESS").trimmed();
    if (address.isEmpty()) {
      log.logWarning("Ignoring NRV_API_ADDRESS: empty", LogServices::api);
    } else {
      options.apiBindAddress = address.toStdString();
    }
  }
  if (qEnvironmentVariableIsSet("NRV_API_PORT")) {
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("NRV_API_PORT", &ok);
    if (ok && port >= 0 && port <= 65535) {
      options.apiPort = port;
    } else {
      log.logWarning("Ignoring NRV_API_PORT: not a port number", LogServices::api);
    }
  }
  if (qEnvironmentVariableIsSet("NRV_UPDATE_SERVICE")) {
    const QString service = qEnvironmentVariable("NRV_UPDATE_SERVICE").trimmed();
    // Blank text is a choice here, not a mistake: it turns the check off without a warning. Unset
    // keeps the check on and names no service.
    if (service.isEmpty()) {
      options.updateCheckEnabled = false;
    } else {
      options.updateService = service.toStdString();
    }
  }
  return options;
}

}  // namespace nrv::core
