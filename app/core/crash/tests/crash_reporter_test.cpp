/*
 * Exercises the reporter end to end: each test drives a reporter or a transaction, then checks the
 * breadcrumbs or the events file in a temporary folder. The fixture prepares the options, and a
 * test may change them before it passes them to init. The last test adds the application's filter
 * as the beforeSend hook and checks what it drops and attaches.
 */
#include "core/crash/crash_reporter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include "core/crash/crash_event_filter.h"
#include "core/log/log_service.h"

namespace nrv::core {
namespace {

using Json = nlohmann::ordered_json;

class CrashReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reports folder does not exist yet, so init has to create it.
    options_.eventsFile =
        std::filesystem::path(dir_.path().toStdString()) / "reports" / "events.jsonl";
    options_.release = "2.1.1-beta";
  }

  // Reads the file while the reporter still has it open, which works because each line is flushed;
  // a line that is not valid JSON throws and fails the test.
  std::vector<Json> events() const {
    std::vector<Json> lines;
    std::ifstream in(options_.eventsFile);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(Json::parse(line));
    }
    return lines;
  }

  // Declared first and so destroyed last: the reporter closes its file before the folder is
  // removed.
  QTemporaryDir dir_;
  CrashReporterOptions options_;
  CrashReporter reporter_;
};

TEST_F(CrashReporterTest, NothingIsWrittenBeforeInit) {
  reporter_.captureMessage("early");
  EXPECT_FALSE(reporter_.startTransaction("t", "op").isActive());
  EXPECT_FALSE(std::filesystem::exists(options_.eventsFile));
}

TEST_F(CrashReporterTest, EventsCarryBreadcrumbsContextsAndTheRelease) {
  // A breadcrumb from before init must still show up in the event, ahead of the later one.
  reporter_.addBreadcrumb({CrashLevel::info, "gpu", "Initialized GPU"});
  reporter_.init(options_);
  reporter_.addBreadcrumb({std::nullopt, "lifecycle", "MainWindowManager initialized"});
  reporter_.setContext("settings", {{"enableLogging", true}});
  try {
    throw std::runtime_error("port 8080 in use");
  } catch (...) {
    reporter_.captureException(std::current_exception(), "startApiServer", {{"config.json", "{}"}});
  }
  const auto lines = events();
  ASSERT_EQ(lines.size(), 1u);
  const Json& event = lines[0];
  EXPECT_EQ(event["type"], "event");
  EXPECT_EQ(event["level"], "error");
  EXPECT_EQ(event["exception"]["value"], "port 8080 in use");
  EXPECT_EQ(event["where"], "startApiServer");
  EXPECT_EQ(event["release"], "2.1.1-beta");
  EXPECT_EQ(event["environment"], "production");
  EXPECT_EQ(event["contexts"]["settings"]["enableLogging"], true);
  EXPECT_EQ(event["contexts"]["reporter"]["dsn_configured"], false);
  ASSERT_EQ(event["breadcrumbs"].size(), 2u);
  EXPECT_EQ(event["breadcrumbs"][0]["level"], "info");
  EXPECT_EQ(event["breadcrumbs"][1]["message"], "MainWindowManager initialized");
  // A breadcrumb without a level leaves the key out.
  EXPECT_FALSE(event["breadcrumbs"][1].contains("level"));
  EXPECT_EQ(event["attachments"][0]["filename"], "config.json");
}

TEST_F(CrashReporterTest, BreadcrumbsAreBounded) {
  options_.maxBreadcrumbs = 3;
  reporter_.init(options_);
  // Of the breadcrumbs 0 to 4 the limit of 3 keeps 2, 3 and 4, so the oldest one left is 2.
  for (int i = 0; i < 5; ++i) {
    reporter_.addBreadcrumb({std::nullopt, "c", std::to_string(i)});
  }
  const auto crumbs = reporter_.breadcrumbs();
  ASSERT_EQ(crumbs.size(), 3u);
  EXPECT_EQ(crumbs.front().message, "2");
}

TEST_F(CrashReporterTest, TransactionsRecordTheirSpansAndStatuses) {
  reporter_.init(options_);
  Transaction transaction =
      reporter_.startTransaction("Initialization", "initialize_app_components");
  ASSERT_TRUE(transaction.isActive());
  transaction.startChild("initialize_textures").finish(SpanStatus::ok);
  transaction.startChild("initialize_gpu").finish(SpanStatus::unknownError);
  // Ended without a status, so its JSON must lack the status key.
  transaction.startChild("initialize_api").finish();
  transaction.finish();
  transaction.finish();  // once only

  const auto lines = events();
  ASSERT_EQ(lines.size(), 1u);
  const Json& json = lines[0];
  EXPECT_EQ(json["type"], "transaction");
  EXPECT_EQ(json["transaction"], "Initialization");
  EXPECT_EQ(json["op"], "initialize_app_components");
  ASSERT_EQ(json["spans"].size(), 3u);
  EXPECT_EQ(json["spans"][0]["status"], "ok");
  EXPECT_EQ(json["spans"][1]["status"], "unknown_error");
  EXPECT_FALSE(json["spans"][2].contains("status"));
}

TEST_F(CrashReporterTest, ATransactionCarriesItsDataAndAFailedPrecondition) {
  reporter_.init(options_);
  Transaction transaction = reporter_.startTransaction("Enumerate", "enumerate_sources");
  transaction.setData("sources", {{"count", 2}});
  transaction.setData("sources", {{"count", 3}});  // the later value counts
  transaction.finish(SpanStatus::failedPrecondition);

  const auto lines = events();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["status"], "failed_precondition");
  EXPECT_EQ(lines[0]["data"]["sources"]["count"], 3);
}

TEST_F(CrashReporterTest, AnInactiveTransactionsSpansDoNothing) {
  // A default transaction has no state, so startChild returns an inactive span and nothing reaches
  // a file.
  Transaction inactive;
  Span span = inactive.startChild("x");
  EXPECT_FALSE(span.isActive());
  span.finish(SpanStatus::ok);
  inactive.finish();
  EXPECT_FALSE(std::filesystem::exists(options_.eventsFile));
}

TEST_F(CrashReporterTest, TheApplicationFilterDropsOverflowAssertionsAndAttachesTheLog) {
  LogService log(LogServiceOptions{{}, BuildInfo{}, nullptr, 10000});
  // Sixty entries exceed the 50 the filter attaches, and the line break in each one shows whether
  // breaks are removed.
  for (int i = 0; i < 60; ++i) {
    log.logInfo("line " + std::to_string(i) + "\nsecond row");
  }
  options_.beforeSend = [&log](CrashEvent event) {
    return filterCrashEvent(std::move(event), log);
  };
  reporter_.init(options_);

  // Only the first of these three is dropped: the second is a layout assertion without the word
  // overflowed, and the third has the word but is a plain message.
  reporter_.captureException(std::make_exception_ptr(
      LayoutAssertionError("A RenderFlex overflowed by 12 pixels on the right.")));
  reporter_.captureException(std::make_exception_ptr(LayoutAssertionError("constraints broken")));
  reporter_.captureMessage("overflowed, but only a message");

  const auto lines = events();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["exception"]["type"], "LayoutAssertionError");
  const Json& logs = lines[1]["contexts"]["logs"]["value"];
  ASSERT_EQ(logs.size(), 50u);
  const std::string first = logs[0];
  const std::string last = logs[49];
  // The newest 50 of entries 0 to 59 are 10 to 59, and removing the break joins the two rows
  // without a space.
  EXPECT_EQ(first.substr(first.find("] line")), "] line 10second row");
  EXPECT_EQ(last.substr(last.find("] line")), "] line 59second row");
}

}  // namespace
}  // namespace nrv::core
