// The application's filter for crash events, applied before each event is written.
#pragma once

#include <optional>

#include "core/crash/crash_event.h"

namespace nrv::core {

class LogService;

inline constexpr std::size_t kCrashLogContextEntries = 50;

// Drops reports of layout assertions about overflowing views. Every other event gets the
// context "logs": {"value": [the newest 50 log lines, oldest first, as file lines without
// line breaks]} (only on the main thread, which owns the log).
std::optional<CrashEvent> filterCrashEvent(CrashEvent event, const LogService& log);

}  // namespace nrv::core
