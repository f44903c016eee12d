/*
 * Runs runStartupSequence on invented steps and checks the result, the order of work, status
 * texts, breadcrumbs, trace spans and log entries. The fixture's run() opens a transaction,
 * processes events until the finished callback fires, and then finishes the transaction, so
 * transactionJson() is for use after run(). The hooks record into fixture members, which start
 * afresh in each test.
 */
#include "core/startup/startup_sequence.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/local_crash_reporter.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

class StartupSequenceTest : public ::testing::Test {
 protected:
  // The members are already built when SetUp runs, so breadcrumbs left while building them are
  // counted out too.
  void SetUp() override { breadcrumbs_before_ = crashReporter().breadcrumbs().size(); }

  // A step that records its run and answers succeeded.
  StartupStep step(const std::string& name, bool succeeded = true) {
    // The name is recorded inside the work, so a test that replaces work also loses the entry in
    // ran_.
    return StartupStep::synchronous(name, "cat_" + name, "done " + name, [this, name, succeeded] {
      ran_.push_back(name);
      return succeeded;
    });
  }

  StartupUi ui() {
    StartupUi hooks;
    hooks.setStatus = [this](const std::string& text, bool is_error) {
      statuses_.emplace_back(text, is_error);
    };
    hooks.enterMainState = [this] { entered_main_ = true; };
    // Reads mounted_ at each call, which lets a test close the window in the middle of a run.
    hooks.isMounted = [this] { return mounted_; };
    return hooks;
  }

  StartupResult run(std::vector<StartupStep> steps) {
    Transaction transaction =
        crashReporter().startTransaction("Initialization", "initialize_app_components");
    // An optional tells "not finished yet" apart from a default StartupResult, whose outcome is
    // already completed.
    std::optional<StartupResult> result;
    runStartupSequence(std::move(steps), ui(), transaction, log_,
                       [&](const StartupResult& r) { result = r; });
    testing::processEventsUntil([&] { return result.has_value(); });
    // The sequence finishes the spans of its steps but makes no finish call on the transaction
    // itself.
    transaction.finish();
    EXPECT_TRUE(result.has_value()) << "the sequence never finished";
    // After a timeout this fallback reads as completed, so it is the expectation above that shows
    // the failure.
    return result.value_or(StartupResult{});
  }

  std::vector<std::string> newBreadcrumbs() const {
    std::vector<std::string> messages;
    const auto all = crashReporter().breadcrumbs();
    for (std::size_t i = breadcrumbs_before_; i < all.size(); ++i) {
      messages.push_back(all[i].category + ": " + all[i].message);
    }
    return messages;
  }

  Json transactionJson() const {
    Json last;
    // Keeps the last transaction among the lines; with none, the result is a null JSON value.
    for (const Json& json : reporter_.lines()) {
      if (json["type"] == "transaction") {
        last = json;
      }
    }
    return last;
  }

  bool logged(const std::string& text) const {
    for (const auto& entry : log_.history()) {
      if (entry.text == text) {
        return true;
      }
    }
    return false;
  }

  // Declared first, so it is in place before the reporter and the log are built and is destroyed
  // after them.
  const testing::TempHome home_;  // uncaught errors go to the global log, kept away from $HOME
  const testing::LocalCrashReporter reporter_;
  // Receives the sequence's own success message. Errors from throwing steps are read through
  // logService() instead.
  LogService log_{LogServiceOptions{{}, BuildInfo{}, nullptr, 10000}};
  std::size_t breadcrumbs_before_ = 0;
  std::vector<std::string> ran_;
  std::vector<std::pair<std::string, bool>> statuses_;
  bool entered_main_ = false;
  bool mounted_ = true;
};

TEST_F(StartupSequenceTest, StepsRunInOrderThenTheApplicationEntersItsMainState) {
  const auto result = run({step("initialize_textures"), step("initialize_gpu")});
  EXPECT_EQ(result.outcome, StartupOutcome::completed);
  EXPECT_EQ(ran_, (std::vector<std::string>{"initialize_textures", "initialize_gpu"}));
  EXPECT_EQ(newBreadcrumbs(),
            (std::vector<std::string>{"cat_initialize_textures: done initialize_textures",
                                      "cat_initialize_gpu: done initialize_gpu"}));
  // The steps set no status text, so the one entry is the clearing call made after the last step.
  EXPECT_EQ(statuses_, (std::vector<std::pair<std::string, bool>>{{"", false}}));
  EXPECT_TRUE(entered_main_);
  EXPECT_EQ(log_.history().back().text, "Initialization complete.");
  EXPECT_EQ(log_.history().back().level, LogLevel::success);

  const Json spans = transactionJson()["spans"];
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0]["op"], "initialize_textures");
  EXPECT_EQ(spans[0]["status"], "ok");
  EXPECT_EQ(spans[1]["op"], "initialize_gpu");
}

TEST_F(StartupSequenceTest, AnEmptyTableGoesStraightToCompletion) {
  // With no steps, index 0 already equals the size, so no work runs before completion.
  EXPECT_EQ(run({}).outcome, StartupOutcome::completed);
  EXPECT_TRUE(logged("Initialization complete."));
}

TEST_F(StartupSequenceTest, TheFirstFailingStepEndsTheSequence) {
  const auto result = run({step("initialize_settings"), step("initialize_cameras", false),
                           step("initialize_decklink"), step("initialize_api")});
  EXPECT_EQ(result, (StartupResult{StartupOutcome::stepFailed, "initialize_cameras", {}}));
  EXPECT_EQ(ran_, (std::vector<std::string>{"initialize_settings", "initialize_cameras"}));
  // The failed step has no breadcrumb, because stepDone returns before adding it.
  EXPECT_EQ(newBreadcrumbs(),
            (std::vector<std::string>{"cat_initialize_settings: done initialize_settings"}));
  EXPECT_FALSE(entered_main_);
  EXPECT_FALSE(logged("Initialization complete."));
  const Json spans = transactionJson()["spans"];
  // The failing step has a span as well, but the two steps after it never start and so have none.
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[1]["status"], "unknown_error");
}

TEST_F(StartupSequenceTest, AStepThatCannotFailAlwaysLeavesItsBreadcrumb) {
  // The step answers false, which would end the sequence under the default failure setting.
  StartupStep api = step("initialize_api", false);
  api.failure = StepFailure::cannotFail;
  EXPECT_EQ(run({api}).outcome, StartupOutcome::completed);
  EXPECT_EQ(newBreadcrumbs(),
            (std::vector<std::string>{"cat_initialize_api: done initialize_api"}));
  // The span is finished without a status, so the key is missing rather than "ok".
  EXPECT_FALSE(transactionJson()["spans"][0].contains("status"));
}

TEST_F(StartupSequenceTest, AThrowingStepIsLoggedAndReportedAndEndsTheSequence) {
  StartupStep broken = step("initialize_gpu");
  // Throws before done is called, so the step counts as failed. The replaced work no longer
  // records its name, which is why ran_ lists only the first step.
  broken.work = [](const StepDone&) { throw std::runtime_error("no OpenCL device"); };
  const auto result = run({step("initialize_textures"), broken, step("initialize_settings")});
  EXPECT_EQ(result, (StartupResult{StartupOutcome::failed, "initialize_gpu", "no OpenCL device"}));
  EXPECT_EQ(ran_, (std::vector<std::string>{"initialize_textures"}));
  // The global log service is the one uncaught errors go to.
  const LogEntry& entry = logService().history().back();
  EXPECT_EQ(entry.level, LogLevel::error);
  // The first line names the step and the second is the exception's text.
  EXPECT_EQ(entry.text, "Uncaught exception in start-up step \"initialize_gpu\"\nno OpenCL device");
}

TEST_F(StartupSequenceTest, StepsMayFinishLaterOnAnotherThread) {
  StartupStep worker_step = step("initialize_cameras");
  std::thread worker;
  // Takes done by value, because the thread needs a copy that outlives this call.
  worker_step.work = [&](StepDone done) {
    worker = std::thread([done] {
      std::this_thread::sleep_for(20ms);
      done(true);
      done(false);  // a second answer is ignored
    });
  };
  EXPECT_EQ(run({worker_step, step("initialize_decklink")}).outcome, StartupOutcome::completed);
  // The sequence can complete while the worker is still making its second call. A std::thread
  // destroyed while joinable ends the program, so it is joined here.
  worker.join();
  // The first step's replaced work records nothing, so only the second appears.
  EXPECT_EQ(ran_, (std::vector<std::string>{"initialize_decklink"}));
}

TEST_F(StartupSequenceTest, AWindowGoneDuringThePauseEndsTheSequenceQuietly) {
  StartupStep textures = step("initialize_textures");
  textures.pauseAfter = 100ms;
  // Fires once run() processes events, well inside the 100 ms pause, so the check at the end of
  // the pause finds the window gone.
  QTimer::singleShot(10ms, [this] { mounted_ = false; });
  const auto result = run({textures, step("initialize_gpu")});
  EXPECT_EQ(result.outcome, StartupOutcome::unmounted);
  EXPECT_EQ(ran_, (std::vector<std::string>{"initialize_textures"}));
  EXPECT_FALSE(logged("Initialization complete."));
}

}  // namespace
}  // namespace nrv::core
