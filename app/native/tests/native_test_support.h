// Shared by the tests of the native-library bindings: where the built libraries are, a
// binding of the DeckLink library with a few of its exports, and the log service's entries.
#pragma once

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/log/log_service.h"
#include "native/native_log_binding.h"

namespace nrv::native::testing {

inline std::filesystem::path builtLibraryFolder() {
  return std::filesystem::path(std::getenv("NRV_BUILD_DIR")) / "bin";
}

struct DeckLinkTestBinding : NativeLogBinding {
  DeckLinkTestBinding() : NativeLogBinding(builtLibraryFolder(), "norvantapro_decklink") {}
  NativeExport<std::int32_t()> stopCapture{library(), "stopCapture"};
  NativeExport<void()> noSuchExport{library(), "noSuchExport"};
};

// Whether an entry with this message was logged; error entries carry the error's detail after
// the message.
inline bool logged(const std::string& text, core::LogLevel level, core::LogServices module) {
  const auto& history = core::logService().history();
  return std::any_of(history.begin(), history.end(), [&](const core::LogEntry& entry) {
    const bool detailed = level == core::LogLevel::error || level == core::LogLevel::fatal;
    const bool sameText = detailed ? entry.text.rfind(text, 0) == 0 : entry.text == text;
    return sameText && entry.level == level && entry.module == module;
  });
}

inline bool waitUntilLogged(const std::string& text, core::LogLevel level,
                            core::LogServices module) {
  return QTest::qWaitFor([&] { return logged(text, level, module); }, 10000);
}

}  // namespace nrv::native::testing
