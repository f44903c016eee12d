/*
 * Runs shutdown phases strictly in order, starting one when the previous has finished, failed or
 * used up its time. runShutdownSequence() creates a ShutdownRun and starts phase 0; runPhase()
 * gives the work a callback that posts phaseDone() to the main thread, and phaseDone() starts the
 * next index. The callbacks share ownership of the run, so it outlives the function that started
 * it.
 */
#include "core/shutdown/shutdown_sequence.h"

#include <QTimer>

#include <atomic>
#include <memory>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"

namespace nrv::core {
namespace {

// One run of the sequence; kept alive by the continuations that hold it.
class ShutdownRun : public std::enable_shared_from_this<ShutdownRun> {
 public:
  ShutdownRun(std::vector<ShutdownPhase> phases, ShutdownUi ui, LogService& log,
              std::function<void()> done)
      : phases_(std::move(phases)),
        ui_(std::move(ui)),
        log_(log),
        done_(std::move(done)),
        transaction_(crashReporter().startTransaction("shutdown", "app_shutdown")) {}

  void runPhase(std::size_t index) {
    if (index == phases_.size()) {
      transaction_.finish();
      if (done_) done_();
      return;
    }
    const ShutdownPhase& phase = phases_[index];
    Span span;
    // Shared by the timer, the work and the catch block. exchange(true) returns false to the first
    // of them only, and it is atomic because the work may finish on another thread.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    try {
      if (phase.before) phase.before();
      if (phase.statusText && ui_.setStatus) ui_.setStatus(*phase.statusText);
      span = transaction_.startChild(phase.operation);
      // Whichever comes first, the work's end or its time limit, moves on; the other is
      // ignored.
      auto next = [self = shared_from_this(), index, span, ended](bool inTime) mutable {
        if (ended->exchange(true)) return;
        postToMain([self, index, span, inTime]() mutable { self->phaseDone(index, span, inTime); });
      };
      // Set before the work starts, but it fires from the event loop: work that blocks the main
      // thread for 25 s and then calls done still counts as in time.
      QTimer::singleShot(phase.limit, [next]() mutable { next(false); });
      phase.work([next]() mutable { next(true); });
    } catch (...) {
      report(phase.operation, std::current_exception());
      // If the work called done and then threw, phaseDone() is already on its way, and moving on
      // here as well would run the next phase twice.
      if (!ended->exchange(true)) {
        span.finish(SpanStatus::internalError);
        runPhase(index + 1);
      }
    }
  }

 private:
  void phaseDone(std::size_t index, Span& span, bool inTime) {
    const ShutdownPhase& phase = phases_[index];
    try {
      if (!inTime) {
        log_.logWarning("Shutdown phase " + phase.operation + " did not finish in time; going on.");
        span.finish(SpanStatus::aborted);
      } else {
        span.finish(SpanStatus::ok);
      }
      if (phase.breadcrumb)
        addBreadcrumb(CrashLevel::info, phase.breadcrumb->category, phase.breadcrumb->message);
      if (phase.after) phase.after();
    } catch (...) {
      report(phase.operation, std::current_exception());
    }
    // Outside the try block, so a throwing after() is reported and the next phase still starts.
    runPhase(index + 1);
  }

  void report(const std::string& operation, std::exception_ptr error) {
    try {
      log_.logError("Shutdown phase " + operation + " failed", LogServices::main,
                    LoggedError::fromException(error));
      crashReporter().captureException(error, operation);
    } catch (...) {
      // The log may be what failed; the remaining phases still run.
    }
  }

  const std::vector<ShutdownPhase> phases_;
  const ShutdownUi ui_;
  // Held by reference, so the log service must outlive the run.
  LogService& log_;
  std::function<void()> done_;
  Transaction transaction_;
};

}  // namespace

void runShutdownSequence(std::vector<ShutdownPhase> phases, ShutdownUi ui, LogService& log,
                         std::function<void()> done) {
  // Asked before begin() sets the state; the other way round, the first call would take itself for
  // a repeat and run no phase.
  if (ui.hasBegun && ui.hasBegun()) {
    if (done) done();
    return;
  }
  auto run = std::make_shared<ShutdownRun>(std::move(phases), ui, log, std::move(done));
  if (ui.setStatus) ui.setStatus("");
  if (ui.begin) ui.begin();
  run->runPhase(0);
}

}  // namespace nrv::core
