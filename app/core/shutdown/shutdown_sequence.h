// Runs the shutdown phases one after the other on the main thread, before the window closes:
// each shows its status text, runs in a child span of the crash reporter's transaction
// "shutdown", leaves its breadcrumb and logs its line. A phase that throws or does not finish
// within its time limit is logged and the next one still runs, so the last phase (closing the
// log) always runs.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nrv::core {

class LogService;

struct ShutdownBreadcrumb {
  std::string category;
  std::string message;
};

struct ShutdownPhase {
  std::string operation;                  // the span's operation, e.g. "shutdown_ndi"
  std::optional<std::string> statusText;  // shown before the phase runs
  std::function<void()> before;           // runs before the status text and the span
  // The work; calls done once (from any thread) when it has finished.
  std::function<void(std::function<void()> done)> work;
  std::optional<ShutdownBreadcrumb> breadcrumb;
  std::function<void()> after;  // its log line
  // Longer than any wait inside the work (a log worker gets about 5.25 s).
  std::chrono::milliseconds limit{20000};

  // A phase whose work is done when the function returns.
  static std::function<void(std::function<void()>)> synchronous(std::function<void()> work) {
    return [work = std::move(work)](const std::function<void()>& done) {
      work();
      done();
    };
  }
};

struct ShutdownUi {
  std::function<void(const std::string& text)> setStatus;
  std::function<bool()> hasBegun;  // the application state is already shutdown
  std::function<void()> begin;     // sets the application state to shutdown
};

// Calls done on the main thread when every phase has run; at once when shutdown had already
// begun (a second call runs nothing). Needs a running Qt event loop.
void runShutdownSequence(std::vector<ShutdownPhase> phases, ShutdownUi ui, LogService& log,
                         std::function<void()> done);

}  // namespace nrv::core
