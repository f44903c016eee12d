/*
 * Fills in the crash reporter's options, starts it and logs a warning when it stays off.
 */
#include "program/crash_reporting_setup.h"

#include "core/build_info/app_identity.h"
#include "core/crash/crash_event_filter.h"
#include "core/crash/crash_reporter.h"
#include "core/folders/user_folders.h"
#include "core/log/log_service.h"

namespace nrv::core {

void startCrashReporting(const std::string& dsn, LogService& log) {
  CrashReporterOptions options;
  options.dsn = dsn;
  options.environment = "production";
  options.release = std::string(kAppVersion);
  options.sampleRate = 1.0;
  options.tracesSampleRate = 1.0;
  options.attachStacktrace = true;
  options.sendDefaultPii = false;
  // The filter holds a reference to the log, so the log must outlive the last event sent.
  options.beforeSend = [&log](CrashEvent event) { return filterCrashEvent(std::move(event), log); };
  try {
    // A failed folder lookup returns before init, so the reporter is then never started here.
    options.eventsFile = applicationDataDirectory() / "crash-reports" / "events.jsonl";
  } catch (const std::exception& e) {
    log.logWarning(std::string("Crash reporting is off: ") + e.what());
    return;
  }
  crashReporter().init(std::move(options));
  // An events file that cannot be written shows up only through this check.
  if (!crashReporter().isEnabled()) {
    log.logWarning("Crash reporting is off: cannot write " + crashReporter().eventsFile().string());
  }
}

}  // namespace nrv::core
