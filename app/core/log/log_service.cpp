/*
 * Keeps the application log: an in-memory history, an optional console echo and an optional file.
 * logMessageAt() sends entries from other threads to the main thread, where append() stores,
 * echoes and queues them before the counters move and events go out. The queue reaches the file
 * through writePending() while file logging is on, and otherwise waits, up to a limit. Work the
 * service posts for itself holds a weak reference to alive_, so it does nothing once the service
 * is gone.
 */
#include "core/log/log_service.h"

#include "core/concurrency/main_thread.h"
#include "core/folders/user_folders.h"
#include "core/log/log_format.h"

namespace nrv::core {
namespace {

bool needsImmediateFlush(LogLevel level) {
  return level == LogLevel::warning || level == LogLevel::error || level == LogLevel::fatal;
}

void writeToStandardError(const LogEntry& entry) {
  const std::string line = formatLogLine(entry);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

LogService::LogService(LogServiceOptions options) : options_(std::move(options)) {
  std::string open_error;
  try {
    // A log file that cannot be opened must not stop the program. The reason is held back until
    // the version header has been logged, so the header stays the first entry.
    openFile();
  } catch (const std::exception& e) {
    open_error = e.what();
  }
  logs_viewed_handler_ = makeEventHandler([this](const AppEventArgs&) { resetUnseenCounters(); });
  subscribeEvent(logs_viewed_, logs_viewed_handler_);
  logInfo(versionHeaderText(options_.buildInfo));
  if (!open_error.empty()) {
    logWarning("No log file for this run: " + open_error);
  }
}

LogService::~LogService() { closeLogService(); }

void LogService::openFile() {
  if (!options_.logsFolder) {
    return;  // a log kept in memory only, by choice
  }
  const std::filesystem::path folder = options_.logsFolder();
  logs_folder_ = folder;
  sink_ = LogFileSink::create(folder, formatFileStamp(logNow()));
  log_file_path_ = sink_->path();
}

std::optional<std::filesystem::path> LogService::logFilePath() const { return log_file_path_; }

void LogService::logMessage(std::string message, LogServices module,
                            std::optional<LoggedError> error, LogLevel level) {
  logMessageAt(logNow(), std::move(message), module, std::move(error), level);
}

void LogService::logInfo(std::string message, LogServices module) {
  logMessage(std::move(message), module, std::nullopt, LogLevel::info);
}

void LogService::logSuccess(std::string message, LogServices module) {
  logMessage(std::move(message), module, std::nullopt, LogLevel::success);
}

void LogService::logWarning(std::string message, LogServices module) {
  logMessage(std::move(message), module, std::nullopt, LogLevel::warning);
}

void LogService::logError(std::string message, LogServices module,
                          std::optional<LoggedError> error) {
  logMessage(std::move(message), module, std::move(error), LogLevel::error);
}

void LogService::logFatal(std::string message, LogServices module,
                          std::optional<LoggedError> error) {
  logMessage(std::move(message), module, std::move(error), LogLevel::fatal);
}

void LogService::logMessageAt(LogTimestamp timestamp, std::string message, LogServices module,
                              std::optional<LoggedError> error, LogLevel level) {
  if ((level == LogLevel::error || level == LogLevel::fatal) && !error) {
    // Done before the hand-over to the main thread, so the stack trace is that of the thread that
    // logged.
    error = LoggedError(NRVError::here(message));
  }
  if (!isMainThread()) {
    std::weak_ptr<bool> alive = alive_;
    // The timestamp travels along, so the entry shows when it was logged, not when the main thread
    // got to it; the history can therefore be out of time order.
    auto relay = [this, alive, timestamp, message, module, error, level] {
      if (alive.lock()) {
        logMessageAt(timestamp, message, module, error, level);
      }
    };
    // When posting fails the entry goes to standard error only, past history, file and counters.
    if (!postToMain(std::move(relay))) {
      const std::string text = error ? message + formatErrorDetail(*error) : message;
      writeToStandardError(LogEntry{text, level, module, timestamp});
    }
    return;
  }

  // Copied rather than moved, because the error event below sends the message without the detail.
  std::string text = message;
  if (error) {
    text += formatErrorDetail(*error);
  }
  append(LogEntry{std::move(text), level, module, timestamp});

  switch (level) {
    case LogLevel::warning:
      ++counters_.warnings;
      ++counters_.unseenWarnings;
      break;
    case LogLevel::error:
      ++counters_.errors;
      ++counters_.unseenErrors;
      break;
    case LogLevel::fatal:
      ++counters_.fatals;
      ++counters_.unseenFatals;
      break;
    case LogLevel::info:
    case LogLevel::success:
      break;
  }

  // The entry is stored and written before anyone hears of it, so a failing listener (or a
  // crash inside one) cannot lose it.
  if (level == LogLevel::error) {
    // These two events belong to level error; a fatal entry is counted and then announced by
    // log_added_ alone.
    broadcastEvent(error_logged_);
    broadcastEvent(error_message_, MessageEventArgs(message));
  }
  broadcastEvent(log_added_);
}

void LogService::append(LogEntry entry) {
  ++entry_count_;
  history_.push_back(entry);
  echo(entry);
  pending_.push_back(std::move(entry));
  // Bounds the memory while nothing is written: with a limit of 10000, entry 10001 pushes out the
  // oldest. One counter keeps the total, the other what the file has yet to mention.
  if (pending_.size() > options_.maxPendingEntries) {
    pending_.pop_front();
    ++dropped_pending_;
    ++dropped_not_reported_;
  }
  if (file_logging_ == FileLogging::on) {
    writePending();
  }
  // Trimming is tried only at multiples of kHistoryTrimInterval, so the history may exceed
  // kHistoryKeptOnTrim in between and the cost of erasing is spread over many entries.
  if (entry_count_ % kHistoryTrimInterval == 0 && history_.size() > kHistoryKeptOnTrim) {
    history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(
                                                            history_.size() - kHistoryKeptOnTrim));
  }
}

void LogService::writePending() {
  // Without a file the queue is left as it is, held down by the limit in append().
  if (!sink_) {
    return;
  }
  bool urgent = false;
  if (dropped_not_reported_ > 0) {
    const LogEntry note{std::to_string(dropped_not_reported_) +
                            " earlier log entries were dropped before they could be written "
                            "to this file.",
                        LogLevel::warning, LogServices::main, logNow()};
    // The note comes first, because the lost entries were queued before those that remain.
    sink_->write(formatLogLine(note));
    dropped_not_reported_ = 0;
    urgent = true;
  }
  for (const LogEntry& entry : pending_) {
    sink_->write(formatLogLine(entry));
    urgent = urgent || needsImmediateFlush(entry.level);
  }
  pending_.clear();
  if (urgent) {
    sink_->flush();
  } else {
    scheduleFlush();
  }
}

// Ordinary lines are handed to the operating system once the current burst of logging is
// over, rather than one system call per line.
void LogService::scheduleFlush() {
  // One posted flush serves the lines written before it runs. If posting fails the flag is cleared
  // below, so the next write can try again.
  if (flush_scheduled_) {
    return;
  }
  flush_scheduled_ = true;
  std::weak_ptr<bool> alive = alive_;
  const bool posted = postToMain([this, alive] {
    if (alive.lock()) {
      flush_scheduled_ = false;
      flush();
    }
  });
  if (!posted) {
    flush_scheduled_ = false;
  }
}

void LogService::flush() {
  if (sink_) {
    sink_->flush();
  }
}

void LogService::echo(const LogEntry& entry) {
  if (options_.console != nullptr) {
    const std::string line = formatConsoleLine(entry);
    std::fputs(line.c_str(), options_.console);
    std::fflush(options_.console);
  }
}

void LogService::setFileLogging(bool enabled) {
  file_logging_ = enabled ? FileLogging::on : FileLogging::off;
  if (enabled) {
    writePending();
  }
}

void LogService::resetUnseenCounters() {
  counters_.unseenWarnings = 0;
  counters_.unseenErrors = 0;
  counters_.unseenFatals = 0;
}

void LogService::closeLogService() {
  if (closed_) {
    return;
  }
  closed_ = true;
  // Every state but off is written here, so entries still waiting for file logging to be switched
  // on reach the file.
  if (file_logging_ != FileLogging::off) {
    writePending();
  }
  if (sink_) {
    sink_->close();
    // With sink_ null, a later flush() or writePending() returns without touching the file.
    sink_.reset();
  }
  unsubscribeEvent(logs_viewed_, logs_viewed_handler_);
}

// The one process-wide service the program does not pass down: the native libraries' log
// callbacks are plain C function pointers without a context argument (one per module), and the
// terminate handler has none either, so they can only reach a service that is found by name.
LogService& logService() {
  static LogService service(
      LogServiceOptions{[] { return nrv::core::logsFolder(); }, buildInfo(), stdout, 10000});
  return service;
}

void postLog(LogLevel level, LogServices module, std::string message) {
  const LogTimestamp timestamp = logNow();
  if (isMainThread()) {
    logService().logMessageAt(timestamp, std::move(message), module, std::nullopt, level);
    return;
  }
  // logService() is not called on this thread, so when the first message comes from a worker, this
  // path leaves building the service to the main thread.
  auto relay = [timestamp, message, module, level] {
    logService().logMessageAt(timestamp, message, module, std::nullopt, level);
  };
  if (!postToMain(std::move(relay))) {
    writeToStandardError(LogEntry{message, level, module, timestamp});
  }
}

}  // namespace nrv::core
