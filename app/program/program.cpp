#include "program/program.h"

#include <QTimer>

#include "core/crash/crash_reporter.h"
#include "core/crash/error_reporting.h"
#include "program/crash_reporting_setup.h"
#include "program/nrv_application.h"
#include "program/program_build_facts.h"
#include "program/program_options.h"
#include "core/folders/user_folders.h"
#include "core/integrity/file_integrity.h"
#include "core/integrity/startup_failure_box.h"
#include "core/log/log_service.h"
#include "program/device_services.h"
#include "program/program_window.h"
#include "core/state/state_holders.h"
#include "core/window/main_window.h"
#include "core/window/main_window_manager.h"

namespace nrv::core {
namespace {

bool installedFilesAreIntact(LogService& log) {
  try {
    return checkFileIntegrity(buildInfo().fileDigests, programDirectory(), log,
                              showStartupFailureBox);
  } catch (const std::exception& e) {
    log.logFatal("The file integrity check failed", LogServices::main, LoggedError(e));
    showStartupFailureBox(std::string("The file integrity check failed:\n") + e.what(),
                          kFailureBoxErrorStyle);
    return false;
  }
}

// What shutdown there is so far: the log closes last.
void shutdownApp(LogService& log, const std::function<void()>& done) {
  log.logInfo("Exiting...");
  log.closeLogService();
  done();
}

}  // namespace

int runProgram(int argc, char** argv) {
  NrvApplication app(argc, argv);
  installBuildInfo(programFileDigests(), programSourceCommit());
  installTerminateHandler();
  LogService& log = logService();  // its version header is the first entry of the run
  const ProgramOptions options = readProgramOptions(log);

  if (!installedFilesAreIntact(log)) {
    log.closeLogService();
    return kExitIntegrityFailure;
  }
  try {
    ensureUserFolders();
  } catch (const std::exception& e) {
    log.logError("Unable to create the user folders", LogServices::main, LoggedError(e));
  }
  StateHolders& holders = stateHolders();
  program::DeviceServices devices(holders);  // ended after the event loop, before the application
  startCrashReporting(options.crashReportDsn, log);

  program::ProgramWindow shown(app, log, holders, devices, [&log, &devices](std::function<void()> done) {
    devices.shutdownAudio([&log, done] { shutdownApp(log, done); });
  });
  if (options.exitAfterStartup) {
    const auto delay = *options.exitAfterStartup;
    MainWindow& window = shown.window();
    QObject::connect(&shown.manager(), &MainWindowManager::startupFinished, &window,
                     [&window, delay] { QTimer::singleShot(delay, &window, &MainWindow::close); });
  }

  const int exit_code = app.exec();
  log.closeLogService();
  crashReporter().close();
  return exit_code;
}

}  // namespace nrv::core
