/*
 * Drives LogService through its public calls and checks what ends up in the history, the log file,
 * the counters and the broadcast events. An entry goes into the in-memory history at once, waits
 * as pending until file logging is decided, and is then written or held back. The fixture gives
 * each case its own temporary folder, and EventProbe counts broadcasts. The version header is an
 * entry like the others, so the expected counts include it. Entries from other threads, and
 * ordinary lines on their way to the file, need the Qt event loop to run.
 */
#include "core/log/log_service.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "core/log/log_file_sink.h"
#include "core/log/log_format.h"

namespace nrv::core {
namespace {

// Binary mode keeps the bytes as written. A file that can't be opened reads as "", just like an
// empty one.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits at line breaks. The break that ends the text adds no empty last line, so lines.back() is
// the last line written.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The message part of a file line "[LEVEL] [TAG] [HH:MM:SS] message".
std::string messageOf(const std::string& line) {
  // In "[INFO] [MAIN] [09:05:03] first" pos goes 7, 14, 25, and the message starts at 25. This
  // works for a line that starts an entry; the further lines of a multi-line message have no such
  // prefix.
  std::size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    pos = line.find("] ", pos) + 2;
  }
  return line.substr(pos);
}

// Counts how often an event is broadcast, and the last message it carried.
class EventProbe {
 public:
  // The handler captures this and the probe keeps a reference to the event, so a probe must be
  // destroyed before the service that owns the event. Declaring it after the service gives that
  // order.
  explicit EventProbe(AppEvent& event) : event_(event) {
    handler_ = makeEventHandler([this](const AppEventArgs& args) {
      ++count;
      // Other events carry plain arguments; for those the probe counts and leaves lastMessage as
      // it was.
      if (const auto* message = dynamic_cast<const MessageEventArgs*>(&args)) {
        lastMessage = message->message;
      }
    });
    subscribeEvent(event_, handler_);
  }
  ~EventProbe() { unsubscribeEvent(event_, handler_); }

  int count = 0;
  std::string lastMessage;

 private:
  AppEvent& event_;
  EventHandler handler_;
};

class LogServiceTest : public ::testing::Test {
 protected:
  // The build details are fixed so the header text can be compared as a whole. max_pending limits
  // how many entries may wait for the file, and the bounded case passes 10 to reach that limit
  // quickly.
  std::unique_ptr<LogService> makeService(std::size_t max_pending = 10000) {
    BuildInfo info;
    info.appVersion = "2.1.1-beta";
    info.runtimeVersion = "GCC test";
    info.toolkitVersion = "Qt test";
    info.toolkitRevision = "test build";
    info.sourceCommit = std::string(40, 'a');
    info.buildMode = "release";
    info.fileDigests = {{"bin/liba.so", "0123456789abcdef0123456789abcdef"}};
    // The folder is copied into the callback, so the callback does not depend on the fixture
    // object.
    const auto folder = logs();
    return std::make_unique<LogService>(
        LogServiceOptions{[folder] { return folder; }, info, nullptr, max_pending});
  }
  std::filesystem::path logs() const {
    return std::filesystem::path(dir_.path().toStdString()) / "logs";
  }

  QTemporaryDir dir_;
};

// The constructor logs the header itself: the history already holds one entry before the case logs
// anything. The " Pro" after the version comes from the service, not from BuildInfo.
TEST_F(LogServiceTest, VersionHeaderIsTheFirstEntry) {
  auto log = makeService();
  ASSERT_EQ(log->history().size(), 1u);
  const LogEntry& header = log->history().front();
  EXPECT_EQ(header.level, LogLevel::info);
  EXPECT_EQ(header.module, LogServices::main);
  EXPECT_EQ(header.text,
            "AppVersion: 2.1.1-beta Pro\n"
            "Runtime: GCC test\n"
            "Toolkit: Qt test\n"
            "ToolkitBuild: test build\n"
            "GitCommit: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
            "BuildMode: release\n"
            "FileHashes: {bin/liba.so: 0123456789abcdef0123456789abcdef}\n");
}

TEST_F(LogServiceTest, EntriesWaitUntilFileLoggingIsSwitchedOnThenAllArriveInOrder) {
  auto log = makeService();
  log->logInfo("first");
  log->logSuccess("second", LogServices::gfx);
  const auto path = log->logFilePath();
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->parent_path(), logs());
  EXPECT_EQ(readFile(*path), "") << "the file exists from the start but stays empty";
  // The header, "first" and "second" are waiting.
  EXPECT_EQ(log->pendingCount(), 3u);

  log->setFileLogging(true);
  log->logWarning("third");
  const auto lines = linesOf(readFile(*path));
  // The header text spans several lines, so the entries are found by counting back from the end of
  // the file. The file is read without running the event loop: switching logging on writes the
  // backlog, and the warning arrives at once too.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front().rfind("[INFO] [MAIN] [", 0), 0u);
  EXPECT_NE(lines.front().find("AppVersion: 2.1.1-beta Pro"), std::string::npos);
  EXPECT_EQ(messageOf(lines[lines.size() - 3]), "first");
  EXPECT_EQ(lines[lines.size() - 2].rfind("[SUCC] [GFX] [", 0), 0u);
  EXPECT_EQ(messageOf(lines.back()), "third");
  EXPECT_EQ(log->pendingCount(), 0u);
}

TEST_F(LogServiceTest, OrdinaryLinesReachTheFileOnceTheEventLoopRuns) {
  auto log = makeService();
  log->setFileLogging(true);
  log->logInfo("quiet line");
  // An info line may be written later than the call, so the loop has to turn before the file is
  // read. Warnings and errors are read back in other cases without this step.
  QCoreApplication::processEvents();
  EXPECT_NE(readFile(*log->logFilePath()).find("quiet line"), std::string::npos);
}

// Trimming the history touches neither the total count nor the pending entries. The 1,000 entries
// are the header and 1 to 999, of which the newest 500 remain, 500 to 999.
TEST_F(LogServiceTest, SwitchedOffEntriesStayPendingAndHistoryIsTrimmed) {
  auto log = makeService();
  log->setFileLogging(false);
  for (int i = 1; i < 1000; ++i) {  // with the header, 1,000 entries in all
    log->logInfo("entry " + std::to_string(i));
  }
  EXPECT_EQ(log->entryCount(), 1000u);
  EXPECT_EQ(log->pendingCount(), 1000u);
  ASSERT_EQ(log->history().size(), 500u);
  EXPECT_EQ(log->history().front().text, "entry 500");
  EXPECT_EQ(log->history().back().text, "entry 999");
  log->closeLogService();
  EXPECT_EQ(readFile(*log->logFilePath()), "") << "file logging off: nothing is written";
}

// The size is sampled after each call because the final size alone would hide the peak. A peak of
// 599 and the 500 left after 1,000 entries fit a history that is cut to 500 whenever it reaches
// 600.
TEST_F(LogServiceTest, HistoryNeverHoldsMoreThan599Entries) {
  auto log = makeService();
  std::size_t largest = 0;
  for (int i = 0; i < 1500; ++i) {
    log->logInfo("x");
    largest = std::max(largest, log->history().size());
  }
  EXPECT_EQ(largest, 599u);
}

// The header and 25 entries make 26; with room for 10, the oldest 16 go, the header first. The
// file then holds 11 lines: the note about the drop, followed by entries 15 to 24.
TEST_F(LogServiceTest, PendingEntriesAreBoundedAndTheDropIsNoted) {
  auto log = makeService(10);
  for (int i = 0; i < 25; ++i) {
    log->logInfo("entry " + std::to_string(i));
  }
  EXPECT_EQ(log->pendingCount(), 10u);
  EXPECT_EQ(log->droppedPendingCount(), 16u);  // the header and entries 0..14
  log->setFileLogging(true);
  const auto lines = linesOf(readFile(*log->logFilePath()));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_NE(lines[0].find("16 earlier log entries were dropped"), std::string::npos);
  EXPECT_EQ(messageOf(lines[1]), "entry 15");
  EXPECT_EQ(messageOf(lines[10]), "entry 24");
}

// An error logged without an exception object gets an NRVError built from the message, with a
// stack trace. The message therefore appears twice in the entry, while the event for it carries
// the bare message without the detail.
TEST_F(LogServiceTest, ErrorWithoutObjectGetsAnNrvErrorAndAnnouncesItself) {
  auto log = makeService();
  EventProbe added(log->logAddedEvent());
  EventProbe counted(log->errorLoggedEvent());
  EventProbe message(log->errorMessageEvent());
  log->setFileLogging(true);
  log->logError("Could not open", LogServices::camera);

  const LogEntry& entry = log->history().back();
  EXPECT_EQ(entry.level, LogLevel::error);
  EXPECT_EQ(
      entry.text.rfind(
          "Could not open\x1B[31;1mMessage:\x1B[0m \x1B[31mNRVError: Could not open\x1B[0m\n#", 0),
      0u);
  EXPECT_EQ(added.count, 1);
  EXPECT_EQ(counted.count, 1);
  EXPECT_EQ(message.count, 1);
  EXPECT_EQ(message.lastMessage, "Could not open");
  // The first three counters are totals and the last three the unseen ones; errors come second in
  // each group.
  EXPECT_EQ(log->counters(), (LogCounters{0, 1, 0, 0, 1, 0}));

  const std::string file = readFile(*log->logFilePath());
  EXPECT_NE(file.find("[ERROR] [CAM] ["), std::string::npos);
  // The file line has the same text without its colours. No separator stands between "Could not
  // open" and "Message:", because this detail form starts with no line break.
  EXPECT_NE(file.find("] Could not openMessage: NRVError: Could not open\n#"), std::string::npos);
  EXPECT_EQ(file.find('\x1B'), std::string::npos) << "no colour escapes in the file";
}

TEST_F(LogServiceTest, ErrorWithAnExceptionDescribesIt) {
  auto log = makeService();
  log->logError("Load failed", LogServices::gfx, LoggedError(std::runtime_error("bad header")));
  // The line break between message and detail belongs to the detail, which starts with one for an
  // exception of this kind.
  EXPECT_EQ(log->history().back().text, "Load failed\nbad header");
}

// Both calls broadcast that a log was added, but the two error events stay silent even for a fatal
// entry. A listener that has to notice fatal entries can't rely on the error events.
TEST_F(LogServiceTest, FatalCountsButSendsNoErrorEvents) {
  auto log = makeService();
  EventProbe added(log->logAddedEvent());
  EventProbe counted(log->errorLoggedEvent());
  EventProbe message(log->errorMessageEvent());
  log->logFatal("gone");
  log->logWarning("careful");
  EXPECT_EQ(counted.count, 0);
  EXPECT_EQ(message.count, 0);
  EXPECT_EQ(added.count, 2);
  EXPECT_EQ(log->counters(), (LogCounters{1, 0, 1, 1, 0, 1}));
  // Index 0 is the header, so index 1 is the fatal entry; it gets an NRVError built from its
  // message just as an error does.
  EXPECT_NE(log->history()[1].text.find("NRVError: gone"), std::string::npos);
}

TEST_F(LogServiceTest, ViewingTheLogsResetsOnlyTheUnseenCounters) {
  auto log = makeService();
  log->logWarning("w");
  log->logError("e");
  log->logFatal("f");
  // Broadcasting this event is how a view reports that the logs were seen. The service listens to
  // its own event and clears the unseen half of the counters, leaving the totals.
  broadcastEvent(log->logsViewedEvent());
  EXPECT_EQ(log->counters(), (LogCounters{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(log->unseenErrorCount(), 0u);
}

// The events belong to a service object, not to the process. With two services alive, a log call
// or a viewed notice on one must not reach the probes or counters of the other.
TEST_F(LogServiceTest, EachServiceAnnouncesOnlyItsOwnEntries) {
  auto log = makeService();
  LogService other(LogServiceOptions{{}, BuildInfo{}, nullptr});
  EXPECT_EQ(log->errorMessageEvent().argsKindName(), "MessageEventArgs");
  for (AppEvent* event :
       {&log->logAddedEvent(), &log->logsViewedEvent(), &log->errorLoggedEvent()}) {
    EXPECT_EQ(event->argsKindName(), "AppEventArgs");
  }
  EventProbe added(log->logAddedEvent());
  EventProbe otherAdded(other.logAddedEvent());
  log->logError("here");
  other.logWarning("unseen");
  broadcastEvent(log->logsViewedEvent());
  EXPECT_EQ(added.count, 1);
  EXPECT_EQ(otherAdded.count, 1);
  EXPECT_EQ(log->unseenErrorCount(), 0u);
  EXPECT_EQ(other.counters().unseenWarnings, 1u) << "viewing one log resets no other";
}

// A listener's exception passes through the log call to its caller. By then the entry is in the
// history and in the file, so a broken view loses no log line; the broadcast has to stay the last
// step for this to hold.
TEST_F(LogServiceTest, AFailingListenerFailsTheCallAfterTheEntryIsStoredAndWritten) {
  auto log = makeService();
  log->setFileLogging(true);
  auto failing =
      makeEventHandler([](const AppEventArgs&) { throw std::runtime_error("view gone"); });
  subscribeEvent(log->logAddedEvent(), failing);
  EXPECT_THROW(log->logWarning("kept anyway"), std::runtime_error);
  // The same handler object is needed to unsubscribe, which is why it is kept in a variable.
  unsubscribeEvent(log->logAddedEvent(), failing);
  EXPECT_EQ(log->history().back().text, "kept anyway");
  EXPECT_NE(readFile(*log->logFilePath()).find("kept anyway"), std::string::npos);
}

TEST_F(LogServiceTest, EntriesFromOtherThreadsArriveOnTheMainThreadWithTheirTime) {
  auto log = makeService();
  LogTimestamp before;
  std::thread worker([&] {
    before = logNow();
    log->logInfo("from a worker", LogServices::ndi);
  });
  // Joining first makes sure the entry has been handed over before the loop runs, and makes
  // reading before on this thread free of a race.
  worker.join();
  EXPECT_EQ(log->history().size(), 1u) << "nothing is logged on the worker's thread";
  QCoreApplication::processEvents();
  ASSERT_EQ(log->history().size(), 2u);
  EXPECT_EQ(log->history().back().text, "from a worker");
  EXPECT_EQ(log->history().back().module, LogServices::ndi);
  EXPECT_GE(log->history().back().timestamp, before);
}

// As long as setFileLogging has not been called, closing writes the waiting entries, so a run that
// ends early still leaves a log. An explicit setFileLogging(false) has the opposite result: the
// file stays empty.
TEST_F(LogServiceTest, ClosingBeforeTheSettingsAreKnownWritesWhatWaits) {
  auto log = makeService();
  log->logInfo("before settings");
  log->closeLogService();
  const std::string file = readFile(*log->logFilePath());
  EXPECT_NE(file.find("AppVersion: "), std::string::npos);
  EXPECT_NE(file.find("before settings"), std::string::npos);
  log->logInfo("after close");  // no file any more: kept in memory only
  EXPECT_EQ(log->history().back().text, "after close");
}

// A folder callback that throws does not make the constructor fail. The reason becomes the second
// entry, after the header, and there is no path or folder to ask for.
TEST_F(LogServiceTest, WithoutALogsFolderTheServiceKeepsEverythingInMemory) {
  auto log = std::make_unique<LogService>(
      LogServiceOptions{[]() -> std::filesystem::path {
                          throw std::runtime_error("Unable to get application documents directory");
                        },
                        BuildInfo{}, nullptr, 10000});
  EXPECT_FALSE(log->logFilePath().has_value());
  EXPECT_FALSE(log->logsFolder().has_value());
  ASSERT_EQ(log->history().size(), 2u);
  EXPECT_EQ(log->history()[1].text,
            "No log file for this run: Unable to get application documents directory");
  log->setFileLogging(true);
  log->logInfo("still here");
  // Switching file logging on has nowhere to write to, so the header, the note and "still here"
  // all stay pending.
  EXPECT_EQ(log->pendingCount(), 3u);
}

// Two runs can start within the same second and get the same stamp. A name already taken gets _1,
// then _2, and the earlier contents stay intact. The parent folders "a" and "logs" do not exist
// beforehand, so create has to make them.
TEST(LogFileSink, NeverOverwritesAnEarlierRunsFile) {
  QTemporaryDir dir;
  const std::filesystem::path folder =
      std::filesystem::path(dir.path().toStdString()) / "a" / "logs";
  auto first = LogFileSink::create(folder, "20260131_090503");
  EXPECT_EQ(first->path().filename(), "nrv_20260131_090503.log");
  first->write("earlier run\n");
  first->close();

  auto second = LogFileSink::create(folder, "20260131_090503");
  auto third = LogFileSink::create(folder, "20260131_090503");
  EXPECT_EQ(second->path().filename(), "nrv_20260131_090503_1.log");
  EXPECT_EQ(third->path().filename(), "nrv_20260131_090503_2.log");
  EXPECT_EQ(readFile(first->path()), "earlier run\n");
}

}  // namespace
}  // namespace nrv::core
