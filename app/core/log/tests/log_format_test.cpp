/*
 * Pins the exact text of log output: file lines, console lines, error details, and the names and
 * tags of levels and modules. The cases build entries with a fixed local time from localTimeAt, so
 * whole strings can be compared in any time zone. Colour stripping links the two line forms, since
 * a console line without its escapes must equal the file line.
 */
#include "core/log/log_format.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/log/log_types.h"

namespace nrv::core {
namespace {

// Builds a timestamp that reads as the given wall-clock time on 31 January 2026, whatever the
// machine's time zone. The extra 123456 microseconds show that the formatters drop the fraction
// instead of printing it or failing on it.
LogTimestamp localTimeAt(int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  // tm_mon counts from 0, so this is January, the "01" in the expected file stamp
  // "20260131_070809".
  local.tm_mon = 0;
  local.tm_mday = 31;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies; a fixed 0 or 1 could
  // shift the hour in some zones.
  local.tm_isdst = -1;
  return std::chrono::time_point_cast<std::chrono::microseconds>(
      LogClock::from_time_t(std::mktime(&local)) + std::chrono::microseconds(123456));
}

struct LineCase {
  LogLevel level;
  LogServices module;
  std::string text;
  std::string expected;
};

// Covers the ten modules and five levels with their file tags. Colour escapes inside the message
// are removed, a line break in it is kept without a second prefix, and an empty message still
// leaves the space after the time.
TEST(LogLineFormat, BracketsTagTimeAndTextWithoutColours) {
  const std::vector<LineCase> cases = {
      {LogLevel::info, LogServices::main, "plain", "[INFO] [MAIN] [09:05:03] plain\n"},
      {LogLevel::success, LogServices::audio, "ok", "[SUCC] [AUD] [09:05:03] ok\n"},
      {LogLevel::warning, LogServices::gfx, "w", "[WARN] [GFX] [09:05:03] w\n"},
      {LogLevel::error, LogServices::ndi, "\x1B[31mred\x1B[0m", "[ERROR] [NDI] [09:05:03] red\n"},
      {LogLevel::fatal, LogServices::textures, "\x1B[31;1mMessage:\x1B[0m x",
       "[FATAL] [TEX] [09:05:03] Message: x\n"},
      {LogLevel::info, LogServices::versionControl, "a\nb", "[INFO] [VER] [09:05:03] a\nb\n"},
      {LogLevel::info, LogServices::camera, "", "[INFO] [CAM] [09:05:03] \n"},
      {LogLevel::info, LogServices::decklink, "d", "[INFO] [DEC] [09:05:03] d\n"},
      {LogLevel::info, LogServices::api, "a", "[INFO] [API] [09:05:03] a\n"},
      {LogLevel::info, LogServices::crashReporter, "s", "[INFO] [SEN] [09:05:03] s\n"},
  };
  for (const auto& c : cases) {
    const LogEntry entry{c.text, c.level, c.module, localTimeAt(9, 5, 3)};
    EXPECT_EQ(formatLogLine(entry), c.expected) << c.expected;
  }
}

TEST(LogLineFormat, HoursAreTwentyFourHourZeroPadded) {
  EXPECT_EQ(formatLocalTime(localTimeAt(0, 0, 0)), "00:00:00");
  EXPECT_EQ(formatLocalTime(localTimeAt(23, 59, 9)), "23:59:09");
  EXPECT_EQ(formatFileStamp(localTimeAt(7, 8, 9)), "20260131_070809");
}

// An escape here is ESC, "[", digits or semicolons, possibly none, and a closing "m". Whatever
// departs from that stays byte for byte, so a damaged sequence or a plain "[31m" in a message
// loses no text.
TEST(ColourStripping, RemovesEveryEscapeAndNothingElse) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x1B[31mred\x1B[0m", "red"},
      {"\x1B[31;1mbold\x1B[0m tail", "bold tail"},
      {"\x1B[38;5;208morange", "orange"},
      {"\x1B[m", ""},
      {"no escapes [31m here", "no escapes [31m here"},
      {"\x1B[31", "\x1B[31"},      // unterminated: not an escape
      {"\x1B[3x1m", "\x1B[3x1m"},  // a letter inside: not an escape
      {"a\x1B[1m\x1B[2mb", "ab"},
      {"\x1B", "\x1B"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(stripColourEscapes(input), expected);
  }
}

// The level, tag and time are coloured inside their brackets, and each colour is reset before the
// closing bracket. The message keeps its own escapes, which the file line would have lost.
TEST(ConsoleLine, ColoursLevelTagAndTimeButKeepsTheMessage) {
  const LogEntry entry{"\x1B[32mgreen\x1B[0m", LogLevel::fatal, LogServices::decklink,
                       localTimeAt(9, 5, 3)};
  const std::string line = formatConsoleLine(entry);
  EXPECT_NE(line.find("\x1B[31mFATAL\x1B[0m"), std::string::npos);
  EXPECT_NE(line.find("\x1B[38;5;208mDEC\x1B[0m"), std::string::npos);
  EXPECT_NE(line.find("\x1B[36m09:05:03\x1B[0m"), std::string::npos);
  EXPECT_NE(line.find("\x1B[32mgreen"), std::string::npos);
  // Once the colours are gone it reads like the file line.
  EXPECT_EQ(stripColourEscapes(line), formatLogLine(entry));
}

TEST(ConsoleLine, InfoLevelHasNoColour) {
  const LogEntry entry{"x", LogLevel::info, LogServices::main, localTimeAt(9, 5, 3)};
  // rfind with position 0 can match at the start alone, so this is a "starts with" check: "INFO"
  // must follow its bracket with no escape between them.
  EXPECT_EQ(formatConsoleLine(entry).rfind("[INFO] [", 0), 0u);
}

// The leading characters matter because the detail is appended directly to the message. The
// NRVError form starts with a colour escape and no line break, while the other forms start with a
// line break. Stack traces appear for NRVError and for programming errors, not for a plain
// runtime_error or other text.
TEST(ErrorDetail, EachErrorKindHasItsOwnForm) {
  const NRVError nrv{"it broke", "#0 here\n"};
  EXPECT_EQ(formatErrorDetail(LoggedError(nrv)),
            "\x1B[31;1mMessage:\x1B[0m \x1B[31mNRVError: it broke\x1B[0m\n#0 here\n");

  const ArgumentError argument("Unknown value for nrv_x: 7");
  const LoggedError programming(argument);
  EXPECT_EQ(programming.kind(), LoggedError::Kind::programming);
  // The trace is taken from the exception object itself, so the wrapped error has to carry over
  // the trace of the original; one captured anew while formatting would differ.
  EXPECT_EQ(formatErrorDetail(programming),
            "\nInvalid argument(s): Unknown value for nrv_x: 7\n" + argument.stackTrace());
  EXPECT_FALSE(argument.stackTrace().empty());

  const std::runtime_error runtime("disk full");
  EXPECT_EQ(formatErrorDetail(LoggedError(runtime)), "\ndisk full");
  EXPECT_EQ(formatErrorDetail(LoggedError::other("text")), "\ntext");
}

TEST(ErrorDetail, CapturedExceptionsKeepTheirKind) {
  try {
    throw UnsupportedError("no lookup");
  } catch (...) {
    // The call has to be made inside the handler, where there is a current exception to inspect.
    // The error keeps its programming kind even though it is caught with a catch-all.
    const LoggedError error = LoggedError::fromCurrentException();
    EXPECT_EQ(error.kind(), LoggedError::Kind::programming);
    EXPECT_EQ(error.text(), "Unsupported operation: no lookup");
  }
  try {
    // An int has no what() to read, so a fixed text stands in for it.
    throw 42;
  } catch (...) {
    EXPECT_EQ(LoggedError::fromCurrentException().text(), "unknown exception");
  }
}

TEST(LogTypes, TextFormsAndTags) {
  const std::vector<std::tuple<LogLevel, std::string, std::string>> levels = {
      {LogLevel::info, "LogLevel.info", "INFO"},
      {LogLevel::success, "LogLevel.success", "SUCC"},
      {LogLevel::warning, "LogLevel.warning", "WARN"},
      {LogLevel::error, "LogLevel.error", "ERROR"},
      {LogLevel::fatal, "LogLevel.fatal", "FATAL"},
  };
  for (const auto& [level, text, bracket] : levels) {
    EXPECT_EQ(toString(level), text);
    EXPECT_EQ(bracketText(level), bracket);
  }
  const std::vector<std::tuple<LogServices, std::string, std::string>> modules = {
      {LogServices::main, "LogServices.main", "MAIN"},
      {LogServices::audio, "LogServices.audio", "AUD"},
      {LogServices::gfx, "LogServices.gfx", "GFX"},
      {LogServices::ndi, "LogServices.ndi", "NDI"},
      {LogServices::textures, "LogServices.textures", "TEX"},
      {LogServices::versionControl, "LogServices.versionControl", "VER"},
      {LogServices::camera, "LogServices.camera", "CAM"},
      {LogServices::decklink, "LogServices.decklink", "DEC"},
      {LogServices::api, "LogServices.api", "API"},
      {LogServices::crashReporter, "LogServices.crashReporter", "SEN"},
  };
  // Ties the table to kAllLogServices: a module added there without a row here fails at this point
  // instead of going unchecked.
  ASSERT_EQ(modules.size(), kAllLogServices.size());
  for (const auto& [module, text, tag] : modules) {
    EXPECT_EQ(toString(module), text);
    EXPECT_EQ(tagText(module), tag);
  }
  EXPECT_EQ(toString(LogFormatModifiers::colorBrightPink), "LogFormatModifiers.colorBrightPink");
}

}  // namespace
}  // namespace nrv::core
