/*
 * Chains the start-up steps through the main thread's event loop. A step gets a done callback; its
 * answer is posted back to the main thread, where stepDone closes the span and moves to the next
 * index, directly or after a timer. After the last index finishSequence clears the status and
 * enters the main state. Every ending goes through finish, which lets only the first result out.
 */
#include "core/startup/startup_sequence.h"

#include <QTimer>

#include <atomic>
#include <memory>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/crash/error_reporting.h"
#include "core/log/log_service.h"

namespace nrv::core {
namespace {

using namespace std::chrono_literals;

constexpr auto kPauseBeforeMainState = 100ms;

// One run of the sequence; kept alive by the continuations that hold it.
class SequenceRun : public std::enable_shared_from_this<SequenceRun> {
 public:
  SequenceRun(std::vector<StartupStep> steps, StartupUi ui, Transaction transaction,
              LogService& log, StartupFinished finished)
      : steps_(std::move(steps)),
        ui_(std::move(ui)),
        transaction_(std::move(transaction)),
        log_(log),
        finished_(std::move(finished)) {}

  void runStep(std::size_t index) {
    // A window closing for good runs no further step (shutdown waits for this one).
    if (index > 0 && ui_.isMounted && !ui_.isMounted()) {
      finish({StartupOutcome::unmounted, {}, {}});
      return;
    }
    // The index one past the last step marks the end: with two steps that is index 2, and an empty
    // list gets here at index 0.
    if (index == steps_.size()) {
      finishSequence();
      return;
    }
    const StartupStep& step = steps_[index];
    Span span = transaction_.startChild(step.name);
    // Shared by the copies of done and the catch block below; whichever sets it first settles the
    // step. It is atomic because done may be called from another thread.
    auto reported = std::make_shared<std::atomic<bool>>(false);
    StepDone done = [self = shared_from_this(), index, span, reported](bool succeeded) {
      if (reported->exchange(true)) {
        return;  // a step reports once; a second answer is ignored
      }
      // Continue on a fresh call of the event loop, on the main thread.
      postToMain([self, index, span, succeeded]() mutable {
        self->guarded(self->steps_[index].name, [&] { self->stepDone(index, span, succeeded); });
      });
    };
    try {
      step.work(done);
    } catch (...) {
      // A throw fails the step only if no answer was given yet. Work that calls done(true) and
      // then throws is reported, but the posted answer still carries the sequence on.
      if (!reported->exchange(true)) {
        span.finish(SpanStatus::internalError);
        fail(step.name, std::current_exception());
      } else {
        reportUncaught("start-up step \"" + step.name + "\"", std::current_exception());
      }
    }
  }

 private:
  void stepDone(std::size_t index, Span& span, bool succeeded) {
    const StartupStep& step = steps_[index];
    // The value of succeeded is ignored for such a step: done(false) also ends the span without a
    // status, leaves the breadcrumb and continues.
    if (step.failure == StepFailure::cannotFail) {
      span.finish();
    } else if (!succeeded) {
      span.finish(SpanStatus::unknownError);
      finish({StartupOutcome::stepFailed, step.name, {}});
      return;
    } else {
      span.finish(SpanStatus::ok);
    }
    addBreadcrumb(CrashLevel::info, step.breadcrumbCategory, step.breadcrumbMessage);
    if (step.pauseAfter.count() <= 0) {
      runStep(index + 1);
      return;
    }
    QTimer::singleShot(step.pauseAfter, [self = shared_from_this(), index] {
      self->guarded(self->steps_[index].name, [&] {
        if (self->ui_.isMounted && !self->ui_.isMounted()) {
          self->finish({StartupOutcome::unmounted, {}, {}});
          return;
        }
        self->runStep(index + 1);
      });
    });
  }

  void finishSequence() {
    if (ui_.setStatus) {
      ui_.setStatus("", false);
    }
    QTimer::singleShot(kPauseBeforeMainState, [self = shared_from_this()] {
      self->guarded("completion", [&] {
        // The window may have gone during the pause, so it is checked again before the main state
        // is entered.
        if (self->ui_.isMounted && !self->ui_.isMounted()) {
          self->finish({StartupOutcome::unmounted, {}, {}});
          return;
        }
        if (self->ui_.enterMainState) {
          self->ui_.enterMainState();
        }
        self->log_.logSuccess("Initialization complete.");
        self->finish({StartupOutcome::completed, {}, {}});
      });
    });
  }

  // Posted and timed continuations are called from the event loop, so exceptions are caught here
  // and become a failed result instead of escaping into Qt.
  template <class Body>
  void guarded(const std::string& step_name, Body&& body) {
    try {
      body();
    } catch (...) {
      fail(step_name, std::current_exception());
    }
  }

  void fail(const std::string& step_name, std::exception_ptr error) {
    reportUncaught("start-up step \"" + step_name + "\"", error);
    finish({StartupOutcome::failed, step_name, LoggedError::fromException(error).text()});
  }

  void finish(const StartupResult& result) {
    if (finished_called_) {
      return;
    }
    // Set before the callback runs: if finished_ throws, guarded calls fail, which calls finish
    // again, and that second call returns early.
    finished_called_ = true;
    if (finished_) {
      finished_(result);
    }
  }

  const std::vector<StartupStep> steps_;
  const StartupUi ui_;
  Transaction transaction_;
  LogService& log_;
  StartupFinished finished_;
  bool finished_called_ = false;
};

}  // namespace

void runStartupSequence(std::vector<StartupStep> steps, StartupUi ui, Transaction transaction,
                        LogService& log, StartupFinished finished) {
  // The run must be owned by a shared_ptr before runStep calls shared_from_this. The first step
  // starts inside this call; once it returns, a pending done or timer is what holds the run.
  auto run = std::make_shared<SequenceRun>(std::move(steps), std::move(ui), std::move(transaction),
                                           log, std::move(finished));
  run->runStep(0);
}

}  // namespace nrv::core
