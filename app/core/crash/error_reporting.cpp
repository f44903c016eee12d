/*
 * Last stop for errors that were not handled: they go to the log and the crash reporter, with
 * standard error as the fallback. reportUncaught moves to the main thread before logging, while
 * onTerminate works on the failing thread and then ends the process.
 */
#include "core/crash/error_reporting.h"

#include <cstdio>
#include <cstdlib>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"

namespace nrv::core {
namespace {

void writeToStandardError(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void logAndCapture(const std::string& where, const LoggedError& error,
                   std::exception_ptr exception) {
  try {
    logService().logError("Uncaught exception in " + where, LogServices::main, error);
  } catch (...) {
    // A failing log listener must not turn one report into an endless chain.
    writeToStandardError("Uncaught exception in " + where + ": " + error.text() +
                         " (and logging it failed)");
  }
  // A try block of its own lets the crash report go out even when logging threw.
  try {
    crashReporter().captureException(exception, where);
  } catch (...) {
    writeToStandardError("Reporting an uncaught exception in " + where + " failed");
  }
}

std::terminate_handler previous_terminate = nullptr;

[[noreturn]] void onTerminate() {
  try {
    const std::exception_ptr error = std::current_exception();
    CrashEvent event = error ? CrashEvent::fromException(error)
                             : CrashEvent::fromMessage("std::terminate called", CrashLevel::fatal);
    event.level = CrashLevel::fatal;
    event.where = "terminate";
    if (error) {
      writeToStandardError("Fatal: uncaught exception: " + event.errorText);
    }
    // The handler touches the log only on the main thread; elsewhere the event alone records the
    // end.
    if (isMainThread()) {
      logService().logFatal("The program ends on an uncaught exception: " + event.errorText);
      logService().closeLogService();
    }
    // Written directly, because work posted to the main thread might not run before the process
    // ends.
    crashReporter().captureEventNow(std::move(event));
  } catch (...) {
    writeToStandardError("Fatal: the crash report could not be written");
  }
  if (previous_terminate != nullptr) {
    previous_terminate();
  }
  std::abort();
}

}  // namespace

void reportUncaught(std::string_view where, std::exception_ptr error) noexcept {
  try {
    const LoggedError logged = LoggedError::fromException(error);
    const std::string place(where);
    if (isMainThread()) {
      logAndCapture(place, logged, error);
      return;
    }
    // The closure holds copies, as the text behind where may be gone by the time it runs. If
    // posting is refused, the error goes to standard error and no event is made.
    if (!postToMain([place, logged, error] { logAndCapture(place, logged, error); })) {
      writeToStandardError("Uncaught exception in " + place + ": " + logged.text());
    }
  } catch (...) {
    writeToStandardError("Uncaught exception; reporting it failed");
  }
}

void logErrorAndReport(std::string message, LogServices module, const LoggedError& error) {
  logService().logError(std::move(message), module, error);
  crashReporter().captureError(error);
}

void installTerminateHandler() {
  std::terminate_handler previous = std::set_terminate(onTerminate);
  // On a second install the previous handler is onTerminate itself; storing it would make the
  // handler call itself without end.
  if (previous != onTerminate) {
    previous_terminate = previous;
  }
}

}  // namespace nrv::core
