/*
 * Lets tests compare log output as plain values. drainLog empties the UTF-8 queue into lines,
 * contains searches them, and utf16QueueEmpty checks that nothing went to the other queue.
 */
#pragma once
// The audio library's log as its tests read it: the lines on the UTF-8 queue, drained after
// each call under test.

#include <string>
#include <vector>

#include "nrv_native_log/native_log_abi.h"

extern "C" {
bool popUtf8LogEntry(NativeLogEntry* entry);
bool popUtf16LogEntry(NativeLogEntry* entry);
void deleteCharArray(char* text);
void deleteWCharArray(char16_t* text);
}

namespace nrv::audio_test {

struct LogLine {
  nrv_com_log_level_e level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

inline std::vector<LogLine> drainLog() {
  std::vector<LogLine> lines;
  NativeLogEntry entry{};
  while (popUtf8LogEntry(&entry)) {
    auto* text = static_cast<char*>(entry.text);
    // Copies by the entry's length, before the text is given back below.
    lines.push_back(
        {static_cast<nrv_com_log_level_e>(entry.level), std::string(text, entry.length)});
    deleteCharArray(text);
  }
  return lines;
}

// Asking removes an entry: a queue holding one answers false, then true.
inline bool utf16QueueEmpty() {
  NativeLogEntry entry{};
  if (!popUtf16LogEntry(&entry)) return true;
  deleteWCharArray(static_cast<char16_t*>(entry.text));
  return false;
}

// Level and whole text must both match; a partial text does not count.
inline bool contains(const std::vector<LogLine>& lines, nrv_com_log_level_e level,
                     const std::string& text) {
  for (const LogLine& line : lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

}  // namespace nrv::audio_test
