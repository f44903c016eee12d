// The crash reporter: breadcrumbs, contexts, error and message events, and performance
// transactions. Nothing leaves the machine: every event and finished transaction is one JSON
// line appended to a file in the application data folder. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/crash/crash_event.h"
#include "core/crash/crash_transaction.h"

namespace nrv::core {

struct CrashReporterOptions {
  // Identifies the reporting endpoint. A setting (empty by default, no key is built in); it
  // is recorded with the events but nothing is sent anywhere.
  std::string dsn;
  std::string environment = "production";
  std::string release;
  double sampleRate = 1.0;        // share of error and message events that are kept
  double tracesSampleRate = 1.0;  // share of transactions that are kept
  bool attachStacktrace = true;   // message events carry the stack of where they were made
  bool sendDefaultPii = false;    // no user, host or address data in events
  std::size_t maxBreadcrumbs = 100;
  std::filesystem::path eventsFile;
  // Applied to each event before it is written; returning nothing drops the event. Runs on
  // the main thread, except for captureEventNow called elsewhere.
  std::function<std::optional<CrashEvent>(CrashEvent)> beforeSend;
};

class CrashReporter {
 public:
  // Starts reporting. Until then (and after close) events and transactions are dropped and
  // transactions are inactive; breadcrumbs are kept from the start.
  void init(CrashReporterOptions options);
  void close();
  bool isEnabled() const;
  std::filesystem::path eventsFile() const;

  // Taken synchronously: when this returns the reporter has the breadcrumb.
  void addBreadcrumb(Breadcrumb breadcrumb);
  std::vector<Breadcrumb> breadcrumbs() const;
  // A named context sent with every later event (for example the settings).
  void setContext(const std::string& key, nlohmann::ordered_json value);

  void captureException(std::exception_ptr error, std::string where = {},
                        std::vector<CrashAttachment> attachments = {});
  void captureError(const LoggedError& error, std::string where = {});
  void captureMessage(std::string message, CrashLevel level = CrashLevel::info);
  // Events raised off the main thread are finished there (the event filter reads main-thread
  // state); captureEventNow writes at once, for a process that is about to end.
  void captureEvent(CrashEvent event);
  void captureEventNow(CrashEvent event);

  Transaction startTransaction(std::string name, std::string operation);
  // The application has finished starting (its first frame is shown).
  void markAppStartEnd(LogTimestamp when = logNow());

  std::uint64_t writtenEventCount() const;

 private:
  bool sampled(double rate);
  void writeLine(const nlohmann::ordered_json& json);

  mutable std::mutex mutex_;  // guards every field below
  CrashReporterOptions options_;
  bool enabled_ = false;
  std::ofstream file_;
  std::deque<Breadcrumb> breadcrumbs_;
  nlohmann::ordered_json contexts_ = nlohmann::ordered_json::object();
  std::uint64_t written_events_ = 0;
  std::uint64_t random_state_ = 0x9E3779B97F4A7C15ull;
};

// The one crash reporter of the application. Found by name rather than handed down: the
// terminate handler, a C callback without a context argument, must reach it.
CrashReporter& crashReporter();

// Adds a breadcrumb to the application's crash reporter.
void addBreadcrumb(std::optional<CrashLevel> level, std::string category, std::string message);

}  // namespace nrv::core
