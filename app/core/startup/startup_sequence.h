// Runs the initialisation steps one after the other on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/crash/crash_transaction.h"
#include "core/startup/startup_step.h"

namespace nrv::core {

class LogService;

enum class StartupOutcome {
  completed,   // every step succeeded; "Initialization complete." was logged
  stepFailed,  // a step reported failure; later steps did not run
  failed,      // a step threw; the error was logged and reported
  unmounted,   // the main window went away during a pause
};

struct StartupResult {
  StartupOutcome outcome = StartupOutcome::completed;
  std::string stepName;  // the step that failed, when one did
  std::string error;     // the exception's text, for StartupOutcome::failed
  bool operator==(const StartupResult&) const = default;
};

using StartupFinished = std::function<void(const StartupResult&)>;

// Each step runs inside a child span of transaction named after the step, which ends "ok" or
// "unknown_error" (no status for steps that cannot fail); a successful step leaves its
// breadcrumb. The first failure ends the sequence. After the last step the status text is
// cleared, and 100 ms later the application enters its main state and logs (success, MAIN)
// "Initialization complete.". finished is called once, on the main thread, in every case.
// Needs a running Qt event loop.
void runStartupSequence(std::vector<StartupStep> steps, StartupUi ui, Transaction transaction,
                        LogService& log, StartupFinished finished);

}  // namespace nrv::core
