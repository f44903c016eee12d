// Shared by the tests of the native-library bindings: where the built libraries are, a binding
// of the DeckLink library with a few of its exports, and log entries made by hand.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>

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

// An entry as a library hands it over, over text the test owns.
inline NativeLogEntry entryOf(int level, const void* text, std::uint64_t length) {
  NativeLogEntry entry{};
  entry.level = static_cast<std::uint8_t>(level);
  entry.text = const_cast<void*>(text);
  entry.length = length;
  return entry;
}

}  // namespace nrv::native::testing
