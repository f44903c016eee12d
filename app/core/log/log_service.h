// The application log: every entry of every part of the application goes through here.
//
// Lives on the main thread. It keeps the newest entries for the log viewer, counts warnings
// and errors for the toolbar, announces entries on the event bus, echoes them coloured to the
// console and writes them, without colours, to "nrv_<yyyyMMdd_HHmmss>.log" in the logs folder.
// Whether entries go to the file follows the "enableLogging" setting: until the settings are
// known, entries wait (bounded) and are written once file logging is switched on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/build_info/build_info.h"
#include "core/events/event_bus.h"
#include "core/log/app_errors.h"
#include "core/log/log_entry.h"
#include "core/log/log_file_sink.h"
#include "core/log/log_text_utils.h"  // formatListForLog, formatNativeError

namespace nrv::core {

enum class FileLogging {
  undecided,  // the settings are not known yet; entries wait
  on,
  off,
};

struct LogCounters {
  std::uint64_t warnings = 0;
  std::uint64_t errors = 0;
  std::uint64_t fatals = 0;
  std::uint64_t unseenWarnings = 0;
  std::uint64_t unseenErrors = 0;
  std::uint64_t unseenFatals = 0;
  bool operator==(const LogCounters&) const = default;
};

struct LogServiceOptions {
  // Where the log file goes; throws when unknown (the service then runs without a file and
  // says so). Left empty, the log is kept in memory only.
  std::function<std::filesystem::path()> logsFolder;
  BuildInfo buildInfo;
  std::FILE* console = stdout;  // null: no console echo
  std::size_t maxPendingEntries = 10000;
};

class LogService {
 public:
  static constexpr std::size_t kHistoryTrimInterval = 100;
  static constexpr std::size_t kHistoryKeptOnTrim = 500;

  explicit LogService(LogServiceOptions options);
  ~LogService();
  LogService(const LogService&) = delete;
  LogService& operator=(const LogService&) = delete;

  // The one entry point. Called off the main thread, the entry is handed to the main thread
  // with the time it was logged. A failing event handler makes the call throw, after the
  // entry has been stored and written.
  void logMessage(std::string message, LogServices module = LogServices::main,
                  std::optional<LoggedError> error = std::nullopt, LogLevel level = LogLevel::info);
  void logInfo(std::string message, LogServices module = LogServices::main);
  void logSuccess(std::string message, LogServices module = LogServices::main);
  void logWarning(std::string message, LogServices module = LogServices::main);
  // Without an error object, an NRVError with the message and the current stack is attached.
  void logError(std::string message, LogServices module = LogServices::main,
                std::optional<LoggedError> error = std::nullopt);
  void logFatal(std::string message, LogServices module = LogServices::main,
                std::optional<LoggedError> error = std::nullopt);
  // As logMessage, with the time the entry was made elsewhere.
  void logMessageAt(LogTimestamp timestamp, std::string message, LogServices module,
                    std::optional<LoggedError> error, LogLevel level);

  // Oldest first; trimmed to the newest 500 entries at every 100th entry.
  const std::deque<LogEntry>& history() const { return history_; }
  std::size_t pendingCount() const { return pending_.size(); }
  std::uint64_t droppedPendingCount() const { return dropped_pending_; }
  std::uint64_t entryCount() const { return entry_count_; }
  LogCounters counters() const { return counters_; }
  std::uint64_t unseenErrorCount() const { return counters_.unseenErrors + counters_.unseenFatals; }
  // The folder of this run's log file, once known.
  const std::optional<std::filesystem::path>& logsFolder() const { return logs_folder_; }
  std::optional<std::filesystem::path> logFilePath() const;

  FileLogging fileLogging() const { return file_logging_; }
  // Switched on, every waiting entry is written at once, then each new one as it comes.
  void setFileLogging(bool enabled);
  void resetUnseenCounters();
  // Hands everything written so far to the operating system.
  void flush();
  // Last step of shutdown: writes what waits (when file logging is on, or was never decided:
  // the setting's default is on), closes the file and stops listening to events.
  void closeLogService();

  // This service's events (main thread only). An entry was stored; log views rebuild.
  AppEvent& logAddedEvent() { return log_added_; }
  // The log panel was shown; this service resets its unseen counters.
  AppEvent& logsViewedEvent() { return logs_viewed_; }
  // An error entry was logged; the main window updates its log badge.
  AppEvent& errorLoggedEvent() { return error_logged_; }
  // An error entry was logged (MessageEventArgs: the message); a notification shows it.
  AppEvent& errorMessageEvent() { return error_message_; }

 private:
  void openFile();
  void append(LogEntry entry);
  void writePending();
  void scheduleFlush();
  void echo(const LogEntry& entry);

  LogServiceOptions options_;
  AppEvent log_added_ = AppEvent::withArgs<AppEventArgs>("AppEventArgs");
  AppEvent logs_viewed_ = AppEvent::withArgs<AppEventArgs>("AppEventArgs");
  AppEvent error_logged_ = AppEvent::withArgs<AppEventArgs>("AppEventArgs");
  AppEvent error_message_ = AppEvent::withArgs<MessageEventArgs>("MessageEventArgs");
  std::deque<LogEntry> history_;
  std::deque<LogEntry> pending_;
  std::uint64_t dropped_pending_ = 0;
  std::uint64_t dropped_not_reported_ = 0;
  std::uint64_t entry_count_ = 0;
  LogCounters counters_;
  FileLogging file_logging_ = FileLogging::undecided;
  std::unique_ptr<LogFileSink> sink_;
  std::optional<std::filesystem::path> log_file_path_;
  std::optional<std::filesystem::path> logs_folder_;
  EventHandler logs_viewed_handler_;
  bool closed_ = false;
  bool flush_scheduled_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for posted flushes
};

// The application's log service, created on first use with the installed build facts. Found by
// name rather than handed down: C callbacks without a context argument (the native libraries'
// log callbacks, the terminate handler) must reach it.
LogService& logService();

// Logs from any thread: the entry reaches the main thread's log service with the time of
// this call. Without a running Qt application the line goes to standard error instead.
void postLog(LogLevel level, LogServices module, std::string message);

}  // namespace nrv::core
