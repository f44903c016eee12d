/*
 * Feeds hand-made entries to the renderer's log relay and checks the lines that come out in the
 * application log. A LogWatch made at the start of a test collects those lines, and its dump is
 * printed when an expectation fails. The entries vary the level, the text pointer, the length, the
 * encoding and the calling thread.
 */
#include "imaging/renderer/renderer_log_relay.h"

#include <gtest/gtest.h>

#include <thread>

#include "imaging/renderer/tests/imaging_test_support.h"

namespace nrv::imaging {
namespace {

using core::LogLevel;
using core::LogServices;
using testing::LogWatch;

// A null text gets length 0, because strlen must not be given a null pointer. The length stops at
// the first zero byte, so entries with an embedded zero or a deliberately wrong length are built
// by hand in the tests.
RendererLogEntry utf8Entry(std::uint8_t level, const char* text) {
  return RendererLogEntry{level, text,
                          text != nullptr ? static_cast<std::int64_t>(std::strlen(text)) : 0};
}

TEST(RendererLogRelay, EachLibraryLevelBecomesTheSameLevelWithTheGfxTag) {
  const std::pair<std::uint8_t, LogLevel> levels[] = {
      {nrv_com_log_level_success, LogLevel::success}, {nrv_com_log_level_info, LogLevel::info},
      {nrv_com_log_level_warning, LogLevel::warning}, {nrv_com_log_level_error, LogLevel::error},
      {nrv_com_log_level_fatal, LogLevel::fatal},
  };
  for (const auto& [code, level] : levels) {
    // Each level gets its own watch, so a match has to come from its own entry.
    LogWatch log;
    relayRendererLogUtf8(utf8Entry(code, "device: pthread-cpu"));
    EXPECT_TRUE(log.has(level, LogServices::gfx, "device: pthread-cpu")) << log.dump();
  }
}

TEST(RendererLogRelay, AnUnknownLevelIsReportedInsteadOfUnwindingIntoTheLibrary) {
  LogWatch log;
  // If the exception left the relay, this call would throw and the test would fail before reaching
  // the log checks.
  relayRendererLogUtf8(utf8Entry(7, "never shown"));
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::main,
                      "Uncaught exception in the renderer's log callback\n"
                      "Invalid argument(s): Unknown value for nrv_com_log_level_e: 7\n"))
      << log.dump();
  for (const core::LogEntry& entry : log.entries()) {
    EXPECT_EQ(entry.text.find("never shown"), std::string::npos) << log.dump();
  }
}

TEST(RendererLogRelay, EmptyEntriesAreIgnored) {
  LogWatch log;
  relayRendererLogUtf8(utf8Entry(nrv_com_log_level_info, ""));
  // A null pointer comes with a positive length and a real text with a negative one, so neither
  // field alone may decide that there is something to read.
  relayRendererLogUtf8(RendererLogEntry{nrv_com_log_level_info, nullptr, 12});
  relayRendererLogUtf8(RendererLogEntry{nrv_com_log_level_info, "text", -1});
  relayRendererLogUtf16(RendererLogEntryUtf16{nrv_com_log_level_info, nullptr, 3});
  EXPECT_TRUE(log.entries().empty()) << log.dump();
}

TEST(RendererLogRelay, TextIsReadUpToItsTerminatorButNeverPastItsLength) {
  LogWatch log;
  // The literal holds "first", a zero byte and "hidden": 5 + 1 + 6 = 12 characters. The length
  // covers them all, so the cut after "first" can only come from the zero byte.
  relayRendererLogUtf8(RendererLogEntry{nrv_com_log_level_info, "first\0hidden", 12});
  // A length shorter than the text cuts it, so a missing terminator is never read past.
  relayRendererLogUtf8(RendererLogEntry{nrv_com_log_level_info, "cut here", 3});
  const auto entries = log.entries();
  ASSERT_EQ(entries.size(), 2u) << log.dump();
  EXPECT_EQ(entries[0].text, "first");
  EXPECT_EQ(entries[1].text, "cut");
}

TEST(RendererLogRelay, Utf16TextIsRelayedAsUtf8AndMalformedUtf8IsAnError) {
  LogWatch log;
  // The length passed on counts UTF-16 units, 7 for this text, while the same text takes 11 bytes
  // as UTF-8.
  const std::u16string text = u"Gr\u00fc\u00dfe \u2713";
  relayRendererLogUtf16(RendererLogEntryUtf16{nrv_com_log_level_warning,
                                              reinterpret_cast<const std::uint16_t*>(text.c_str()),
                                              static_cast<std::int64_t>(text.size())});
  EXPECT_TRUE(log.has(LogLevel::warning, LogServices::gfx, "Gr\u00fc\u00dfe \u2713")) << log.dump();

  // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte, so the text cannot be
  // decoded.
  relayRendererLogUtf8(utf8Entry(nrv_com_log_level_info, "bad \xC3\x28 byte"));
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx,
                      "The renderer logged a line that is not valid UTF-8."))
      << log.dump();
}

TEST(RendererLogRelay, LinesFromAWorkerThreadReachTheLogOnTheUiThread) {
  LogWatch log;
  std::thread worker(
      [] { relayRendererLogUtf8(utf8Entry(nrv_com_log_level_info, "from a render worker")); });
  worker.join();
  // The worker has already ended here, yet its line may still be waiting for the UI thread, so
  // events are processed until it appears.
  EXPECT_TRUE(testing::processEventsUntil([&] {
    return log.has(LogLevel::info, LogServices::gfx, "from a render worker");
  })) << log.dump();
}

}  // namespace
}  // namespace nrv::imaging
