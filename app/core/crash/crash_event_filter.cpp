/*
 * Decides whether a crash event is kept and, on the main thread, attaches the newest log lines to
 * it.
 */
#include "core/crash/crash_event_filter.h"

#include <algorithm>

#include "core/concurrency/main_thread.h"
#include "core/log/log_format.h"
#include "core/log/log_service.h"

namespace nrv::core {

std::optional<CrashEvent> filterCrashEvent(CrashEvent event, const LogService& log) {
  if (event.errorKind == CrashErrorKind::layoutAssertion &&
      event.errorText.find("overflowed") != std::string::npos) {
    return std::nullopt;
  }
  if (isMainThread()) {
    const auto& history = log.history();
    // With 60 entries the loop starts at entry 10; with fewer than 50 it takes them all and never
    // steps before the beginning.
    const std::size_t count = std::min(history.size(), kCrashLogContextEntries);
    auto lines = nlohmann::ordered_json::array();
    for (auto it = history.end() - static_cast<std::ptrdiff_t>(count); it != history.end(); ++it) {
      std::string line = formatLogLine(*it);
      std::erase(line, '\n');
      lines.push_back(std::move(line));
    }
    event.contexts["logs"] = {{"value", std::move(lines)}};
  }
  return event;
}

}  // namespace nrv::core
