/*
 * Turns a result code into readable text and into the log line for a failed call, with the place
 * of that call.
 */
#include "failure_line.h"

#include <cstdio>

namespace nrv::native::decklink {

std::string resultText(HRESULT result) {
  std::string text = com::resultMessage(result).value_or("unknown error");
  // System texts can end in a line break, which would push the closing quote onto a line of its
  // own.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' ||
                           text.back() == '\t')) {
    text.pop_back();
  }
  return text;
}

std::string failureLine(HRESULT result, unsigned line, const char* file) {
  char code[16];
  // Written without leading zeros: E_FAIL gives 80004005, S_FALSE gives 1.
  std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(result));
  return "[0x" + std::string(code) + "] Failed at line " + std::to_string(line) + " of file \"" +
         file + "\".\n\"" + resultText(result) + "\"\n";
}

void logFailure(HRESULT result, LogLevel level, std::source_location where) {
  logLine(failureLine(result, where.line(), where.file_name()), level);
}

}  // namespace nrv::native::decklink
