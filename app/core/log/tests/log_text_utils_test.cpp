/*
 * Checks the text helpers for log messages: formatListForLog, which prints a typed list with its
 * length and indexes, and formatNativeError, which pairs a native code with the text a lookup
 * gives for it. Cases where the colours don't matter strip them first.
 */
#include "core/log/log_text_utils.h"

#include <gtest/gtest.h>

#include "core/log/app_errors.h"
#include "core/log/log_format.h"
#include "core/testing/local_crash_reporter.h"

namespace nrv::core {
namespace {

TEST(FormatListForLog, SingleLineAndMultiline) {
  const std::vector<std::string> items = {"a", "b"};
  EXPECT_EQ(formatListForLog("String", items),
            "\x1B[35mList<String>\x1B[0m [\x1B[34m2\x1B[0m]:\n"
            "[\x1B[32m0\x1B[0m: a, \x1B[32m1\x1B[0m: b]");
  // The last argument puts a line break after each comma instead of a space; the brackets and the
  // heading stay the same.
  EXPECT_EQ(formatListForLog("String", items, true),
            "\x1B[35mList<String>\x1B[0m [\x1B[34m2\x1B[0m]:\n"
            "[\x1B[32m0\x1B[0m: a,\n\x1B[32m1\x1B[0m: b]");
}

TEST(FormatListForLog, EmptyListAndElementTextForms) {
  EXPECT_EQ(stripColourEscapes(formatListForLog("int", std::vector<std::string>{})),
            "List<int> [0]:\n[]");
  const std::vector<int> numbers = {7, 8, 9};
  // The callback supplies the element text, so 7 is shown as 70, while the indexes and the length
  // still come from the list.
  EXPECT_EQ(stripColourEscapes(formatListForLog(
                "int", numbers, [](int n) { return std::to_string(n * 10); }, true)),
            "List<int> [3]:\n[0: 70,\n1: 80,\n2: 90]");
}

TEST(FormatNativeError, CodeAndTheLibrarysText) {
  const auto lookup = [](std::int32_t code) {
    return code == -2147467259 ? std::string("Unspecified error") : std::string("unknown error");
  };
  EXPECT_EQ(formatNativeError(-2147467259, lookup), "[-2147467259] \"Unspecified error\"");
  // Zero gets no special treatment: it goes through the lookup like other codes.
  EXPECT_EQ(formatNativeError(0, lookup), "[0] \"unknown error\"");
}

// An UnsupportedError from the lookup and a null lookup both give the fixed text "Unknown Error"
// and one crash report each. The reporter must exist before the calls, since it collects those
// reports.
TEST(FormatNativeError, AnUnsupportedLookupIsReportedAndReadsUnknownError) {
  const testing::LocalCrashReporter reporter;
  const auto unsupported = [](std::int32_t) -> std::string {
    throw UnsupportedError("hrToString is not exported");
  };
  EXPECT_EQ(formatNativeError(5, unsupported), "[5] \"Unknown Error\"");
  EXPECT_EQ(formatNativeError(6, nullptr), "[6] \"Unknown Error\"");
  const auto events = reporter.lines();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["exception"]["value"], "Unsupported operation: hrToString is not exported");
}

// UnsupportedError is the one failure seen to be replaced by a fixed text; a runtime_error from
// the lookup reaches the caller, who has to be ready for it.
TEST(FormatNativeError, OtherLookupFailuresPropagate) {
  const auto failing = [](std::int32_t) -> std::string {
    throw std::runtime_error("library gone");
  };
  EXPECT_THROW(formatNativeError(1, failing), std::runtime_error);
}

}  // namespace
}  // namespace nrv::core
