// Helpers for the imaging tests: the renderer library of this build, texture slots of a test's
// own and the log lines a test caused.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/temp_home.h"
#include "imaging/renderer/renderer_library.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging::testing {

// The folder of the native libraries built beside these tests (NRV_BUILD_DIR/bin).
inline std::filesystem::path builtLibraryFolder() {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(buildDir != nullptr ? buildDir : ".") / "bin";
}

inline std::filesystem::path builtRendererLibrary() {
  return builtLibraryFolder() / "libnorvantapro_renderer_opencl.so";
}

// Every build makes the renderer library, so a test that needs it fails without it.
inline bool rendererLibraryBuilt() { return std::filesystem::exists(builtRendererLibrary()); }

inline std::string missingRendererText() {
  return builtRendererLibrary().string() + " is missing: build the renderer library first";
}

// Keeps the log file of the test run out of the real documents folder; made once per program.
inline void useTemporaryHome() {
  static const auto home = std::make_unique<nrv::testing::TempHome>();
}

// The OpenCL runtime's compiler installs its signal handlers, with an alternate signal stack of
// its own, on the thread that first starts the runtime. Under AddressSanitizer a worker thread
// that did so cannot end (the sanitizer unmaps the stack it finds there, which is the compiler's
// heap block). The program starts the renderer on the main thread ("initialize_gpu") before any
// worker renders; tests whose workers render do the same through this, once per program (the
// binding stays, so the library is never unloaded and started again on a worker).
inline void startRendererOnMainThread() {
  static const nrv_rocl_result_e started = [] {
    useTemporaryHome();
    static RendererLibrary library(builtLibraryFolder());
    return library.loadProgram(RendererInstance::live);
  }();
  ASSERT_EQ(started, nrv_rocl_res_ok) << missingRendererText();
}

// The texture slots and their channel, as the program owns them, for one test.
struct TestTextures {
  TextureRegistry registry;
  TextureInterface channel{registry};
};

// The log entries made since the watch was created.
class LogWatch {
 public:
  LogWatch() : mark_((useTemporaryHome(), core::logService().entryCount())) {}

  std::vector<core::LogEntry> entries() const {
    const auto& history = core::logService().history();
    const std::uint64_t added = core::logService().entryCount() - mark_;
    const std::size_t count = std::min<std::size_t>(added, history.size());
    return {history.end() - static_cast<std::ptrdiff_t>(count), history.end()};
  }

  // The first new entry of the level and module whose text starts with prefix.
  std::optional<core::LogEntry> find(core::LogLevel level, core::LogServices module,
                                     const std::string& prefix) const {
    for (const core::LogEntry& entry : entries()) {
      if (entry.level == level && entry.module == module && entry.text.rfind(prefix, 0) == 0) {
        return entry;
      }
    }
    return std::nullopt;
  }

  bool has(core::LogLevel level, core::LogServices module, const std::string& prefix) const {
    return find(level, module, prefix).has_value();
  }

  // New entries of the level or worse.
  std::size_t countAtLeast(core::LogLevel level) const {
    std::size_t count = 0;
    for (const core::LogEntry& entry : entries()) {
      count += entry.level >= level ? 1 : 0;
    }
    return count;
  }

  std::string dump() const {
    std::string text;
    for (const core::LogEntry& entry : entries()) {
      text += core::toString(entry.level) + " " + core::toString(entry.module) + " " + entry.text +
              "\n";
    }
    return text;
  }

 private:
  std::uint64_t mark_;
};

using nrv::testing::processEventsUntil;

}  // namespace nrv::imaging::testing
