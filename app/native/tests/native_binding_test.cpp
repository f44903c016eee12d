// Opening a native library, its exports at first call, and reading its log entries.

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "native/native_log_entry.h"
#include "native/native_log_sink.h"
#include "native_test_support.h"

namespace nrv::native {
namespace {

using namespace testing;

// The checks expect the bare name to become a file name with "lib" before and ".so" after it, and
// the system loader's own wording to survive in the exception.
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
  // The binding declares noSuchExport, which the library lacks, yet building it must not throw:
  // the missing symbol may surface only at the call below.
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
  for (int code = 0; code <= 4; ++code) {
    EXPECT_EQ(static_cast<int>(parseNativeLogLevel(code)), code);
  }
  EXPECT_EQ(nativeLogLevelText(nrv_com_log_level_e::warning), "nrv_com_log_level_e.warning");
  try {
    parseNativeLogLevel(5);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Unknown value for nrv_com_log_level_e: 5");
  }
  // -1 and 5 are the nearest codes outside the accepted range 0 to 4.
  EXPECT_THROW(parseNativeLogLevel(-1), std::invalid_argument);
}

// Keeps what the relay hands on; "!" before the text marks an unreadable entry's reason.
class RecordingSink : public NativeLogSink {
 public:
  void logNativeEntry(nrv_com_log_level_e level, std::string text) override {
    // Throws before storing, so a failed entry leaves the list unchanged, which the drain test
    // counts on.
    if (failing) throw std::runtime_error("sink full");
    entries.emplace_back(level, std::move(text));
  }
  void logUnreadableEntry(std::string reason) override {
    entries.emplace_back(nrv_com_log_level_e::error, "!" + reason);
  }
  bool failing = false;
  std::vector<std::pair<nrv_com_log_level_e, std::string>> entries;
};

TEST(NativeLogRelay, HandsOnWhatCanBeShownAndTheReasonForWhatCannot) {
  RecordingSink sink;
  relayNativeLogEntry(entryOf(1, nullptr, 5), false, sink);
  relayNativeLogEntry(entryOf(1, "text", 0), false, sink);
  EXPECT_TRUE(sink.entries.empty()) << "entries without text are skipped";

  // The length of 8 includes the zero byte and what follows it, so "cut" shows that the text ends
  // at the first zero even inside the stated length.
  relayNativeLogEntry(entryOf(2, "cut\0here", 8), false, sink);
  // 0xFF can never occur in UTF-8; the entry is kept and that byte becomes U+FFFD, encoded as EF
  // BF BD.
  relayNativeLogEntry(entryOf(1, "bad \xFF byte", 10), false, sink);
  // For UTF-16 text the length counts code units, not bytes: 4 + 1 + 4 = 9.
  relayNativeLogEntry(entryOf(3, u"wide\0rest", 9), true, sink);
  // Level 5 cannot be parsed, so the sink gets the parse error's text and "odd level" is dropped.
  relayNativeLogEntry(entryOf(5, "odd level", 9), false, sink);
  const std::vector<std::pair<nrv_com_log_level_e, std::string>> expected{
      {nrv_com_log_level_e::warning, "cut"},
      {nrv_com_log_level_e::info, "bad \xEF\xBF\xBD byte"},
      {nrv_com_log_level_e::error, "wide"},
      {nrv_com_log_level_e::error, "!Unknown value for nrv_com_log_level_e: 5"}};
  EXPECT_EQ(sink.entries, expected);
}

TEST(NativeLogRelay, ADrainTakesTheQueuedEntriesEvenWhenTheSinkFails) {
  DeckLinkTestBinding binding;
  // Lines logged on a thread without callbacks wait in the library's queue.
  const auto logTwice = [] {
    // Joining ensures both entries are queued before the caller goes on. The thread's own binding
    // fills the queue that the outer binding reads.
    std::thread([] {
      DeckLinkTestBinding library;
      library.stopCapture();
      library.stopCapture();
    }).join();
  };
  logTwice();
  RecordingSink sink;
  drainNativeLogQueues(binding, {}, sink);
  // ASSERT ends the test here on a wrong count, so entries[0] is not read from an empty list.
  ASSERT_EQ(sink.entries.size(), 2u);
  EXPECT_EQ(sink.entries[0], std::pair(nrv_com_log_level_e::error,
                                       std::string("Capture Object not m_initialized!")));
  EXPECT_EQ(binding.getUtf8LogQueueSize(), 0u);

  logTwice();
  sink.failing = true;
  drainNativeLogQueues(binding, {}, sink);
  // These two are still those of the first drain.
  EXPECT_EQ(sink.entries.size(), 2u);
  EXPECT_EQ(binding.getUtf8LogQueueSize(), 0u) << "a failing sink loses only its entries";

  logTwice();
  drainNativeLogQueues(binding, {.utf8 = false, .utf16 = true}, sink);
  EXPECT_EQ(binding.getUtf8LogQueueSize(), 2u) << "a queue not asked for is left alone";
}

}  // namespace
}  // namespace nrv::native
