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
#include "program/startup_steps.h"
#include "core/state/state_holders.h"
#include "core/window/main_window.h"
#include "core/window/main_window_manager.h"
#include "core/window/window_preparation.h"
#include "input/sources/source_model.h"
#include "ui/dialogs/stills_browser/app_stills.h"
#include "ui/main/main_screen_setup.h"
#include "ui/toolbar/toolbar_setup.h"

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

  // The stills outlive the window, whose browser uses them.
  ui::AppStills stills(ui::applicationStillsContext(devices.sources()));
  MainWindow window;
  MainWindowManager manager(
      window, log,
      MainWindowManagerOptions{program::startupSteps(holders, devices), program::startupUi(holders),
                               [&log, &devices](std::function<void()> done) {
                                 devices.shutdownAudio([&log, done] { shutdownApp(log, done); });
                               }});
  manager.initMainWindowManager();
  ui::SourceNameHolder sourceName;
  // The title bar names the open source.
  const Subscription sourceLabel =
      devices.sources().selected().subscribe([&sourceName](const input::SelectedSource& source) {
        sourceName.set(source ? std::optional<std::string>(source->name) : std::nullopt);
      });
  // The screen and the toolbar go before the window (declared after it).
  const std::unique_ptr<ui::MainScreen> screen = ui::installMainScreen(app, window, sourceName);
  stills.installBrowser(*screen);
  const std::unique_ptr<ui::AppToolbar> toolbar = ui::installToolbar(
      *screen, window, program::toolbarSourcesOf(devices), [&stills] { stills.captureStill(); });
  prepareMainWindow(window);
  if (options.exitAfterStartup) {
    const auto delay = *options.exitAfterStartup;
    QObject::connect(&manager, &MainWindowManager::startupFinished, &window,
                     [&window, delay] { QTimer::singleShot(delay, &window, &MainWindow::close); });
  }

  const int exit_code = app.exec();
  log.closeLogService();
  crashReporter().close();
  return exit_code;
}

}  // namespace nrv::core
