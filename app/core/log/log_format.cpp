/*
 * Turns log entries, timestamps and error objects into text, without any state of its own. The
 * file line and the console line share their layout, but the file form strips colour escapes while
 * the console form adds them. formatErrorDetail() runs earlier, when the log service joins its
 * result to the message, so colours it puts in are removed again for the file.
 */
#include "core/log/log_format.h"

#include <ctime>

namespace nrv::core {
namespace {

std::tm localTime(LogTimestamp timestamp) {
  const std::time_t seconds = LogClock::to_time_t(timestamp);
  std::tm local{};
  // localtime_r fills the caller's struct, so threads do not share a result; other threads get
  // here when their entry goes straight to standard error.
  localtime_r(&seconds, &local);
  return local;
}

std::string formatTm(const std::tm& local, const char* pattern) {
  char buffer[32];
  // strftime returns 0 when the text does not fit, which gives an empty string; the longer of the
  // two patterns used here makes 15 characters for a four-digit year.
  const std::size_t length = std::strftime(buffer, sizeof buffer, pattern, &local);
  return std::string(buffer, length);
}

bool isEscapeParameter(char c) { return (c >= '0' && c <= '9') || c == ';'; }

}  // namespace

std::string stripColourEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\x1B' && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < text.size() && isEscapeParameter(text[j])) {
        ++j;
      }
      // Only a sequence ended by m is dropped: ESC[1;31mHi becomes Hi, while ESC[2K, or a sequence
      // cut off by the end of the text, is copied character by character.
      if (j < text.size() && text[j] == 'm') {
        i = j + 1;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

std::string formatLocalTime(LogTimestamp timestamp) {
  return formatTm(localTime(timestamp), "%H:%M:%S");
}

std::string formatFileStamp(LogTimestamp timestamp) {
  return formatTm(localTime(timestamp), "%Y%m%d_%H%M%S");
}

std::string formatLogLine(const LogEntry& entry) {
  std::string line = "[";
  line += bracketText(entry.level);
  line += "] [";
  line += tagText(entry.module);
  line += "] [";
  line += formatLocalTime(entry.timestamp);
  line += "] ";
  line += stripColourEscapes(entry.text);
  line += "\n";
  return line;
}

std::string formatConsoleLine(const LogEntry& entry) {
  const auto coloured = [](std::string_view text, LogFormatModifiers modifier) {
    return std::string(ansiEscape(modifier)) + std::string(text) + std::string(kAnsiReset);
  };
  std::string line = "[";
  line += hasModifier(entry.level) ? coloured(bracketText(entry.level), modifierOf(entry.level))
                                   : std::string(bracketText(entry.level));
  line += "] [";
  line += coloured(tagText(entry.module), modifierOf(entry.module));
  line += "] [";
  line += coloured(formatLocalTime(entry.timestamp), kTimeModifier);
  line += "] ";
  line += entry.text;
  // Ends a colour that the message may have left open, so it does not run into the next line.
  line += kAnsiReset;
  line += "\n";
  return line;
}

std::string formatErrorDetail(const LoggedError& error) {
  switch (error.kind()) {
    case LoggedError::Kind::programming:
      return "\n" + error.text() + "\n" + error.stackTrace();
    case LoggedError::Kind::nrv:
      return std::string(kAnsiBoldRed) + "Message:" + std::string(kAnsiReset) + " " +
             std::string(kAnsiRed) + error.text() + std::string(kAnsiReset) + "\n" +
             error.stackTrace();
    case LoggedError::Kind::other:
      return "\n" + error.text();
  }
  return {};
}

}  // namespace nrv::core
