// Opening a native library, its exports at first call, and the log callbacks.

#include <gtest/gtest.h>

#include <thread>

#include "core/testing/temp_home.h"
#include "native/native_log_callbacks.h"
#include "native/native_log_entry.h"
#include "native_test_support.h"

namespace nrv::native {
namespace {

using core::LogLevel;
using core::LogServices;
using namespace testing;

// The log service of the test process writes its file under a temporary home.
const nrv::testing::TempHome home;

TEST(NativeLibrary, AMissingFileFailsWithTheLoadersText) {
  try {
    NativeLibrary::open(builtLibraryFolder(), "no_such_library");
    FAIL() << "opened a library that is not there";
  } catch (const NativeLibraryError& error) {
    EXPECT_NE(std::string(error.what()).find("libno_such_library.so"), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
  }
}

TEST(NativeLibrary, ExportsAreLookedUpAtTheirFirstCall) {
  DeckLinkTestBinding binding;
  EXPECT_FALSE(binding.stopCapture.isResolved());
  EXPECT_FALSE(binding.getUtf8LogQueueSize.isResolved());
  binding.getUtf8LogQueueSize();
  EXPECT_TRUE(binding.getUtf8LogQueueSize.isResolved());
  try {
    binding.noSuchExport();
    FAIL() << "called an export that is not there";
  } catch (const NativeExportError& error) {
    EXPECT_NE(std::string(error.what()).find("undefined symbol: noSuchExport"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(programLibraryFolder().filename(), "bin");
}

TEST(NativeLogLevel, ParsesStrictlyAndPrintsItsName) {
  const std::pair<int, LogLevel> levels[] = {{0, LogLevel::success},
                                             {1, LogLevel::info},
                                             {2, LogLevel::warning},
                                             {3, LogLevel::error},
                                             {4, LogLevel::fatal}};
  for (const auto& [code, level] : levels) EXPECT_EQ(toLogLevel(parseNativeLogLevel(code)), level);
  EXPECT_EQ(nativeLogLevelText(nrv_com_log_level_e::warning), "nrv_com_log_level_e.warning");
  try {
    parseNativeLogLevel(5);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Unknown value for nrv_com_log_level_e: 5");
  }
  EXPECT_THROW(parseNativeLogLevel(-1), std::invalid_argument);
}

TEST(NativeLogCallbacks, LogTheLibrarysLinesUnchangedWhileTheMainThreadCallsIt) {
  DeckLinkTestBinding binding;
  const NativeLogCallbacks callbacks = nativeLogCallbacksFor(LogServices::decklink);
  EXPECT_EQ(callbacks.utf8, nativeLogCallbacksFor(LogServices::decklink).utf8);
  EXPECT_NE(callbacks.utf8, nativeLogCallbacksFor(LogServices::camera).utf8);

  binding.setLogCallbacks(callbacks.utf8, callbacks.utf16);
  EXPECT_TRUE(logged("Log callback set", LogLevel::success, LogServices::decklink));
  const std::uint64_t queued = binding.getUtf8LogQueueSize();
  binding.stopCapture();  // refused before initialize, with an error line
  EXPECT_TRUE(logged("Capture Object not m_initialized!", LogLevel::error, LogServices::decklink));
  EXPECT_EQ(binding.getUtf8LogQueueSize(), queued);
}

NativeLogEntry entryOf(int level, const void* text, std::uint64_t length) {
  NativeLogEntry entry{};
  entry.level = static_cast<std::uint8_t>(level);
  entry.text = const_cast<void*>(text);
  entry.length = length;
  return entry;
}

TEST(NativeLogCallbacks, SkipWhatCannotBeShownAndNeverThrow) {
  const auto countBefore = core::logService().entryCount();
  const auto relay = [](const NativeLogEntry& entry) {
    relayNativeLogEntry(entry, false, LogServices::camera);
  };
  relay(entryOf(1, nullptr, 5));
  relay(entryOf(1, "text", 0));
  std::thread([&] { relay(entryOf(1, "from another thread", 19)); }).join();
  EXPECT_EQ(core::logService().entryCount(), countBefore);

  relay(entryOf(2, "cut\0here", 8));
  EXPECT_TRUE(logged("cut", LogLevel::warning, LogServices::camera));
  relay(entryOf(1, "bad \xFF byte", 10));
  EXPECT_TRUE(logged("bad \xEF\xBF\xBD byte", LogLevel::info, LogServices::camera));
  relayNativeLogEntry(entryOf(3, u"wide\0rest", 9), true, LogServices::camera);
  EXPECT_TRUE(logged("wide", LogLevel::error, LogServices::camera));
  relay(entryOf(5, "odd level", 9));
  EXPECT_TRUE(
      logged("Unknown value for nrv_com_log_level_e: 5", LogLevel::error, LogServices::camera));
}

}  // namespace
}  // namespace nrv::native
