/*
 * Drives runShutdownSequence with made-up phases and compares the trace that hooks and phases
 * append to events_. The run() helper spins the event loop until the done callback fires or the
 * wait gives up. The temporary home is shared by the suite, while events_ and begun_ start afresh
 * in each test.
 */
#include "core/shutdown/shutdown_sequence.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <stdexcept>
#include <thread>

#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

using namespace std::chrono_literals;

class ShutdownSequenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { home_ = new nrv::testing::TempHome(); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }

  ShutdownUi ui() {
    ShutdownUi hooks;
    hooks.setStatus = [this](const std::string& text) { events_.push_back("status:" + text); };
    // Reads begun_ at the time of the call, so a second run in the same test sees that the first
    // has begun.
    hooks.hasBegun = [this] { return begun_; };
    hooks.begin = [this] {
      begun_ = true;
      events_.push_back("begin");
    };
    return hooks;
  }

  ShutdownPhase phase(std::string name, std::function<void(std::function<void()>)> work) {
    ShutdownPhase next;
    next.operation = name;
    next.statusText = "text of " + name;
    next.work = std::move(work);
    next.after = [this, name] { events_.push_back("after:" + name); };
    return next;
  }

  std::function<void(std::function<void()>)> recording(std::string name) {
    return [this, name](const std::function<void()>& done) {
      events_.push_back("work:" + name);
      done();
    };
  }

  bool run(std::vector<ShutdownPhase> phases) {
    bool done = false;
    runShutdownSequence(std::move(phases), ui(), logService(), [&] { done = true; });
    return nrv::testing::processEventsUntil([&] { return done; }, 10000);
  }

  static nrv::testing::TempHome* home_;
  std::vector<std::string> events_;
  bool begun_ = false;
};

nrv::testing::TempHome* ShutdownSequenceTest::home_ = nullptr;

TEST_F(ShutdownSequenceTest, PhasesRunInOrderEachAfterItsStatusTextAndTheLastWorkEnds) {
  // The second phase finishes later, on another thread: the third waits for it.
  std::vector<ShutdownPhase> phases;
  phases.push_back(phase("a", recording("a")));
  // This work returns at once and leaves done to a detached thread. "work:b" is recorded before
  // that thread starts.
  phases.push_back(phase("b", [this](std::function<void()> done) {
    events_.push_back("work:b");
    std::thread([done = std::move(done)] {
      std::this_thread::sleep_for(50ms);
      done();
    }).detach();
  }));
  phases.push_back(phase("c", recording("c")));
  phases.back().before = [this] { events_.push_back("before:c"); };
  ASSERT_TRUE(run(std::move(phases)));
  // The first "status:" has nothing after it because the status text is set to an empty string
  // before begin. A phase's before hook comes ahead of its status text, as "before:c" shows.
  EXPECT_EQ(events_,
            (std::vector<std::string>{"status:", "begin", "status:text of a", "work:a", "after:a",
                                      "status:text of b", "work:b", "after:b", "before:c",
                                      "status:text of c", "work:c", "after:c"}));
}

TEST_F(ShutdownSequenceTest, APhaseThatThrowsIsLoggedAndTheOthersStillRun) {
  std::vector<ShutdownPhase> phases;
  phases.push_back(phase(
      "breaks", [](const std::function<void()>&) { throw std::runtime_error("device gone"); }));
  phases.push_back(phase("after-work-breaks", recording("x")));
  // Replaces the recording after hook, so here the work itself succeeds and only the follow-up
  // throws.
  phases.back().after = [] { throw std::runtime_error("log line failed"); };
  phases.push_back(phase("last", recording("last")));
  ASSERT_TRUE(run(std::move(phases)));
  // The last phase's after hook can only be the final event if neither throw stopped the sequence.
  EXPECT_EQ(events_.back(), "after:last");
  std::size_t failures = 0;
  // Counts by prefix, as the history also holds other entries; rfind with position 0 is a
  // starts-with test. One failure comes from the work and one from the after hook, hence at least
  // two.
  for (const LogEntry& entry : logService().history()) {
    if (entry.level == LogLevel::error && entry.text.rfind("Shutdown phase ", 0) == 0) ++failures;
  }
  EXPECT_GE(failures, 2U);
}

TEST_F(ShutdownSequenceTest, APhaseThatNeverFinishesIsGivenUpAfterItsLimit) {
  std::vector<ShutdownPhase> phases;
  // The work drops done without calling it, so only the limit can end this phase.
  phases.push_back(phase("hangs", [](const std::function<void()>&) {}));
  phases.back().limit = 200ms;
  phases.push_back(phase("next", recording("next")));
  ASSERT_TRUE(run(std::move(phases)));
  EXPECT_EQ(events_.back(), "after:next");
  // A find result of 0 means the entry starts with this text. It must also be the newest entry, so
  // the phase that follows may log nothing.
  EXPECT_EQ(logService().history().back().text.find("Shutdown phase hangs did not finish in time"),
            0U)
      << logService().history().back().text;
}

TEST_F(ShutdownSequenceTest, ASecondShutdownRunsNothing) {
  std::vector<ShutdownPhase> phases;
  phases.push_back(phase("a", recording("a")));
  // Passes a copy, because the same phases are needed for the second run.
  ASSERT_TRUE(run(phases));
  events_.clear();
  // The second run must still call its done callback, or this wait would fail, even though no hook
  // or phase records anything.
  ASSERT_TRUE(run(phases));
  EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace nrv::core
