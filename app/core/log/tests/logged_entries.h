// Whether the application's log service holds an entry, for the tests of the native libraries'
// log roads.
#pragma once

#include <QTest>

#include <algorithm>
#include <string>

#include "core/log/log_service.h"

namespace nrv::core::testing {

// Error entries carry the error's detail after the message.
inline bool logged(const std::string& text, LogLevel level, LogServices module) {
  const auto& history = logService().history();
  return std::any_of(history.begin(), history.end(), [&](const LogEntry& entry) {
    const bool detailed = level == LogLevel::error || level == LogLevel::fatal;
    const bool sameText = detailed ? entry.text.rfind(text, 0) == 0 : entry.text == text;
    return sameText && entry.level == level && entry.module == module;
  });
}

inline bool waitUntilLogged(const std::string& text, LogLevel level, LogServices module) {
  return QTest::qWaitFor([&] { return logged(text, level, module); }, 10000);
}

}  // namespace nrv::core::testing
