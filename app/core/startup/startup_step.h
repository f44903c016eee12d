// One step of the initialisation sequence that runs after the window's first frame.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace nrv::core {

// Called once by a step's work with its outcome; may be called from any thread.
using StepDone = std::function<void(bool succeeded)>;

enum class StepFailure {
  endsSequence,  // a failed step stops the sequence; the application stays in start-up
  cannotFail,    // the step reports its own trouble; the sequence always goes on
};

struct StartupStep {
  std::string name;                // also the operation of the step's trace span
  std::string breadcrumbCategory;  // breadcrumb left when the step succeeds
  std::string breadcrumbMessage;
  // Starts the step; it may finish later (a worker, a timer) by calling done.
  std::function<void(StepDone done)> work;
  StepFailure failure = StepFailure::endsSequence;
  // A pause after success that lets the user interface draw; the sequence ends quietly when
  // the main window is gone by then.
  std::chrono::milliseconds pauseAfter{0};

  // A step whose work is done when the function returns.
  static StartupStep synchronous(std::string name, std::string breadcrumb_category,
                                 std::string breadcrumb_message, std::function<bool()> work) {
    StartupStep step;
    step.name = std::move(name);
    step.breadcrumbCategory = std::move(breadcrumb_category);
    step.breadcrumbMessage = std::move(breadcrumb_message);
    step.work = [work = std::move(work)](const StepDone& done) { done(work()); };
    return step;
  }
};

// How the sequence shows its progress; each hook may be left empty.
struct StartupUi {
  std::function<void(const std::string& text, bool is_error)> setStatus;
  std::function<void()> enterMainState;  // the application leaves its start-up state
  std::function<bool()> isMounted;       // the main window is still there
};

}  // namespace nrv::core
