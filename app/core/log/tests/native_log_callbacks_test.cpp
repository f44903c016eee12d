// The log callbacks of the native libraries, and their levels in the application's log.

#include "core/log/native_log_callbacks.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/log/native_log_level.h"
#include "core/testing/temp_home.h"
#include "logged_entries.h"
#include "native/tests/native_test_support.h"

namespace nrv::core {
namespace {

using native::testing::DeckLinkTestBinding;
using native::testing::entryOf;
using testing::logged;

// The log service of the test process writes its file under a temporary home.
const nrv::testing::TempHome home;

// The native and the application levels are separate enums, so the mapping is checked value by
// value instead of relying on equal numbers.
TEST(NativeLogLevel, EachGoesToTheLogLevelOfTheSameName) {
  const std::pair<nrv_com_log_level_e, LogLevel> levels[] = {
      {nrv_com_log_level_e::success, LogLevel::success},
      {nrv_com_log_level_e::info, LogLevel::info},
      {nrv_com_log_level_e::warning, LogLevel::warning},
      {nrv_com_log_level_e::error, LogLevel::error},
      {nrv_com_log_level_e::fatal, LogLevel::fatal}};
  for (const auto& [native, level] : levels) EXPECT_EQ(toLogLevel(native), level);
}

TEST(NativeLogCallbacks, LogTheLibrarysLinesUnchangedWhileTheMainThreadCallsIt) {
  DeckLinkTestBinding binding;
  const NativeLogCallbacks callbacks = nativeLogCallbacksFor(LogServices::decklink);
  // Asking twice for one module gives the same function, and another module gives a different one.
  // The module is thus tied to the callback itself.
  EXPECT_EQ(callbacks.utf8, nativeLogCallbacksFor(LogServices::decklink).utf8);
  EXPECT_NE(callbacks.utf8, nativeLogCallbacksFor(LogServices::camera).utf8);

  binding.setLogCallbacks(callbacks.utf8, callbacks.utf16);
  EXPECT_TRUE(logged("Log callback set", LogLevel::success, LogServices::decklink));
  const std::uint64_t queued = binding.getUtf8LogQueueSize();
  binding.stopCapture();  // refused before initialize, with an error line
  EXPECT_TRUE(logged("Capture Object not m_initialized!", LogLevel::error, LogServices::decklink));
  // An unchanged queue size shows that the line went through the callback and was not queued as
  // well, which would log it a second time through a worker that drains the queue.
  EXPECT_EQ(binding.getUtf8LogQueueSize(), queued);
}

TEST(NativeLogCallbacks, SkipWhatCannotBeShownAndNeverThrow) {
  // The total count is compared because the history is trimmed and its size could hide an added
  // entry.
  const auto countBefore = logService().entryCount();
  const auto relay = [](const NativeLogEntry& entry) {
    relayNativeLogEntry(entry, false, LogServices::camera);
  };
  relay(entryOf(1, nullptr, 5));
  relay(entryOf(1, "text", 0));
  // Entries arriving off the main thread are dropped, even one with an unknown level. An exception
  // leaving the thread function would end the process, so these two lines also check that none is
  // thrown.
  std::thread([&] { relay(entryOf(1, "from another thread", 19)); }).join();
  std::thread([&] { relay(entryOf(5, "odd level", 9)); }).join();
  EXPECT_EQ(logService().entryCount(), countBefore);

  // The length 8 covers the NUL and what follows, but the text ends at the NUL.
  relay(entryOf(2, "cut\0here", 8));
  EXPECT_TRUE(logged("cut", LogLevel::warning, LogServices::camera));
  // The invalid byte becomes U+FFFD, the bytes EF BF BD in UTF-8, and the rest of the line is
  // kept.
  relay(entryOf(1, "bad \xFF byte", 10));
  EXPECT_TRUE(logged("bad \xEF\xBF\xBD byte", LogLevel::info, LogServices::camera));
  // With true the text is read as UTF-16; 9 counts its code units, the NUL included.
  relayNativeLogEntry(entryOf(3, u"wide\0rest", 9), true, LogServices::camera);
  EXPECT_TRUE(logged("wide", LogLevel::error, LogServices::camera));
  // On the main thread an unknown level is not dropped silently: the entry is replaced by an error
  // line that names the value.
  relay(entryOf(5, "odd level", 9));
  EXPECT_TRUE(
      logged("Unknown value for nrv_com_log_level_e: 5", LogLevel::error, LogServices::camera));
}

}  // namespace
}  // namespace nrv::core
