#include "program/program_options.h"

#include <QByteArray>
#include <QtGlobal>

#include "core/log/log_service.h"

namespace nrv::core {

ProgramOptions readProgramOptions(LogService& log) {
  ProgramOptions options;
  if (qEnvironmentVariableIsSet("NRV_EXIT_AFTER_STARTUP_MS")) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("NRV_EXIT_AFTER_STARTUP_MS", &ok);
    if (ok && ms >= 0) {
      options.exitAfterStartup = std::chrono::milliseconds(ms);
    } else {
      log.logWarning("Ignoring NRV_EXIT_AFTER_STARTUP_MS: not a number of milliseconds");
    }
  }
  options.crashReportDsn = qEnvironmentVariable("NRV_CRASH_REPORT_DSN").toStdString();
  return options;
}

}  // namespace nrv::core
