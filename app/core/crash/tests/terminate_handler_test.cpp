/*
 * Lets a child process die on an exception that cannot unwind, then checks from the parent the
 * crash event and the log files it left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/crash/error_reporting.h"
#include "core/log/log_service.h"
#include "core/testing/local_crash_reporter.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

void throwDeviceLost() { throw std::runtime_error("device lost"); }

// An exception that reaches a noexcept boundary ends the program through std::terminate.
void callWithoutUnwinding(void (*function)()) noexcept { function(); }

// Gives an empty text for a missing folder, as directory_iterator would throw on it.
std::string readLogs(const std::filesystem::path& folder) {
  std::stringstream text;
  if (std::filesystem::is_directory(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      text << std::ifstream(entry.path()).rdbuf();
    }
  }
  return text.str();
}

TEST(TerminateHandler, AnUncaughtExceptionLeavesAFatalReportAndTheLog) {
  // The fast style forks, so the child inherits the temporary home, the reporter and the installed
  // handler, and writes where the parent will read.
  GTEST_FLAG_SET(death_test_style, "fast");
  const testing::TempHome home;
  const testing::LocalCrashReporter reporter;
  installTerminateHandler();
  EXPECT_DEATH(
      {
        logService().logInfo("last words before the crash");
        callWithoutUnwinding(&throwDeviceLost);
      },
      "device lost");

  // The child's death leaves the parent's memory unchanged, so the files are the evidence.
  const auto events = reporter.lines();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["level"], "fatal");
  EXPECT_EQ(events[0]["exception"]["value"], "device lost");
  const std::string log = readLogs(home.documents() / "NorvantaPRO" / "logs");
  EXPECT_NE(log.find("last words before the crash"), std::string::npos) << log;
  EXPECT_NE(log.find("[FATAL] [MAIN] ["), std::string::npos) << log;
  EXPECT_NE(log.find("The program ends on an uncaught exception: device lost"), std::string::npos);
}

}  // namespace
}  // namespace nrv::core
