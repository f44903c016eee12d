#include "program/program.h"

#include <QDesktopServices>
#include <QTimer>

#include <cstdlib>

#include "core/crash/crash_reporter.h"
#include "core/crash/error_reporting.h"
#include "core/folders/user_folders.h"
#include "core/integrity/file_integrity.h"
#include "core/integrity/startup_failure_box.h"
#include "core/log/log_service.h"
#include "core/shutdown/shutdown_sequence.h"
#include "core/shutdown/shutdown_signals.h"
#include "core/state/state_holders.h"
#include "core/update/update_check.h"
#include "core/window/main_window.h"
#include "core/window/main_window_manager.h"
#include "input/api/api_server.h"
#include "program/crash_reporting_setup.h"
#include "program/device_services.h"
#include "program/nrv_application.h"
#include "program/program_build_facts.h"
#include "program/program_options.h"
#include "program/program_window.h"
#include "program/startup_steps.h"
#include "ui/main/title/title_area.h"
#include "ui/main/title/title_bar.h"
#include "ui/main/title/version_line.h"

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
  // The run's services, each made before its users and ended after them (after the event loop,
  // before the application).
  StateHolders holders;
  program::DeviceServices devices(holders);
  startCrashReporting(options.crashReportDsn, log);

  // Made before the window and gone after the event loop: requests may come until the end.
  const std::unique_ptr<input::ApiServer> api =
      program::createApiServer(holders, devices, options.apiBindAddress, options.apiPort);
  program::ProgramWindow shown(app, log, holders, devices, *api, [&](std::function<void()> done) {
    runShutdownSequence(program::shutdownPhases(holders, devices, log),
                        program::shutdownUi(holders), log, std::move(done));
  });
  UpdateCheckOptions updateOptions;
  if (options.updateService)
    updateOptions.service = QUrl(QString::fromStdString(*options.updateService));
  UpdateChecker updates(updateOptions, log);
  shown.screen().titleBar()->titleArea()->addAfterStatus(
      new ui::VersionLine(updates.state(), [] { QDesktopServices::openUrl(productPageUrl()); }));
  // Asked once the version line is there; the answer comes while the program runs.
  if (options.updateCheckEnabled) updates.checkForUpdate();
  if (options.exitAfterStartup) {
    const auto delay = *options.exitAfterStartup;
    MainWindow& window = shown.window();
    QObject::connect(&shown.manager(), &MainWindowManager::startupFinished, &window,
                     [&window, delay] { QTimer::singleShot(delay, &window, &MainWindow::close); });
  }

  // A signal closes the window as the user would; a second one ends the program at once.
  const ShutdownSignals shutdownSignals(
      [&shown] { shown.window().close(); },
      [&log] {
        log.logWarning("A second signal during shutdown: ending at once.");
        log.closeLogService();
        std::_Exit(kExitSecondSignal);
      });

  const int exit_code = app.exec();
  log.closeLogService();
  crashReporter().close();
  return exit_code;
}

}  // namespace nrv::core
