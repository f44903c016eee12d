/*
 * Turns errors, messages and timings into JSON lines appended to one events file. The capture
 * methods build an event and pass it to captureEvent, which moves to the main thread if it can;
 * captureEventNow then samples it, adds breadcrumbs and contexts, runs the beforeSend hook and
 * writes. Transactions and the app start mark go to writeLine without passing the hook. One mutex
 * guards the state, and nothing is written until init has opened the file, though breadcrumbs and
 * contexts collected earlier are kept.
 */
#include "core/crash/crash_reporter.h"

#include <chrono>

#include "core/concurrency/main_thread.h"
#include "core/log/stack_trace.h"

namespace nrv::core {
namespace {

// Roughly when the process started: static initialisation of this file.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

}  // namespace

void CrashReporter::init(CrashReporterOptions options) {
  std::lock_guard lock(mutex_);
  options_ = std::move(options);
  if (file_.is_open()) {
    file_.close();
  }
  std::error_code error;
  // The error code keeps a file system failure from throwing; a folder that could not be made
  // shows up below as a file that does not open, which leaves the reporter disabled.
  std::filesystem::create_directories(options_.eventsFile.parent_path(), error);
  file_.open(options_.eventsFile, std::ios::binary | std::ios::app);
  enabled_ = file_.is_open();
  contexts_["reporter"] = {{"dsn_configured", !options_.dsn.empty()},
                           {"environment", options_.environment},
                           {"release", options_.release}};
  // Breadcrumbs gathered before init were bounded by the default limit of 100, so a smaller
  // configured limit is applied to them here.
  while (breadcrumbs_.size() > options_.maxBreadcrumbs) {
    breadcrumbs_.pop_front();
  }
}

void CrashReporter::close() {
  std::lock_guard lock(mutex_);
  enabled_ = false;
  file_.close();
}

bool CrashReporter::isEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

std::filesystem::path CrashReporter::eventsFile() const {
  std::lock_guard lock(mutex_);
  return options_.eventsFile;
}

void CrashReporter::addBreadcrumb(Breadcrumb breadcrumb) {
  std::lock_guard lock(mutex_);
  breadcrumbs_.push_back(std::move(breadcrumb));
  while (breadcrumbs_.size() > options_.maxBreadcrumbs) {
    breadcrumbs_.pop_front();
  }
}

std::vector<Breadcrumb> CrashReporter::breadcrumbs() const {
  std::lock_guard lock(mutex_);
  return {breadcrumbs_.begin(), breadcrumbs_.end()};
}

void CrashReporter::setContext(const std::string& key, nlohmann::ordered_json value) {
  std::lock_guard lock(mutex_);
  contexts_[key] = std::move(value);
}

void CrashReporter::captureException(std::exception_ptr error, std::string where,
                                     std::vector<CrashAttachment> attachments) {
  CrashEvent event = CrashEvent::fromException(error);
  event.where = std::move(where);
  event.attachments = std::move(attachments);
  captureEvent(std::move(event));
}

void CrashReporter::captureError(const LoggedError& error, std::string where) {
  CrashEvent event = CrashEvent::fromError(error);
  event.where = std::move(where);
  captureEvent(std::move(event));
}

void CrashReporter::captureMessage(std::string message, CrashLevel level) {
  CrashEvent event = CrashEvent::fromMessage(std::move(message), level);
  bool attach_stack = false;
  {
    std::lock_guard lock(mutex_);
    attach_stack = options_.attachStacktrace;
  }
  if (attach_stack) {
    event.stackTrace = currentStackTrace(1);
  }
  captureEvent(std::move(event));
}

void CrashReporter::captureEvent(CrashEvent event) {
  if (!isMainThread()) {
    // The closure and this method share the event, so it can be taken back and handled on this
    // thread when the post is refused.
    auto shared = std::make_shared<CrashEvent>(std::move(event));
    if (postToMain([this, shared] { captureEvent(std::move(*shared)); })) {
      return;
    }
    event = std::move(*shared);
  }
  captureEventNow(std::move(event));
}

void CrashReporter::captureEventNow(CrashEvent event) {
  std::function<std::optional<CrashEvent>(CrashEvent)> before_send;
  {
    std::lock_guard lock(mutex_);
    if (!enabled_ || !sampled(options_.sampleRate)) {
      return;
    }
    event.breadcrumbs.assign(breadcrumbs_.begin(), breadcrumbs_.end());
    for (const auto& [key, value] : contexts_.items()) {
      // A context the event already carries wins over the reporter's one of the same name.
      if (!event.contexts.contains(key)) {
        event.contexts[key] = value;
      }
    }
    before_send = options_.beforeSend;
  }
  std::optional<CrashEvent> filtered = std::move(event);
  if (before_send) {
    filtered = before_send(std::move(*filtered));  // outside the lock: it may log
  }
  if (filtered) {
    // close may have run while the hook worked without the lock; writeLine checks enabled_ again.
    std::lock_guard lock(mutex_);
    writeLine(toJson(*filtered));
  }
}

Transaction CrashReporter::startTransaction(std::string name, std::string operation) {
  std::lock_guard lock(mutex_);
  if (!enabled_ || !sampled(options_.tracesSampleRate)) {
    return {};
  }
  // The sink keeps this reporter's address, so the reporter must outlive its active transactions.
  // It locks the mutex itself because it runs later, when this method's lock is gone.
  return Transaction(std::move(name), std::move(operation), [this](nlohmann::ordered_json json) {
    std::lock_guard sink_lock(mutex_);
    writeLine(json);
  });
}

void CrashReporter::markAppStartEnd(LogTimestamp when) {
  const auto since_start = std::chrono::steady_clock::now() - kProcessStart;
  const double duration_ms = std::chrono::duration<double, std::milli>(since_start).count();
  std::lock_guard lock(mutex_);
  writeLine(
      {{"type", "app_start"}, {"timestamp", isoTimestamp(when)}, {"duration_ms", duration_ms}});
}

std::uint64_t CrashReporter::writtenEventCount() const {
  std::lock_guard lock(mutex_);
  return written_events_;
}

// Call with the mutex held, since this advances random_state_. The state must not be zero, because
// xorshift would then stay at zero.
bool CrashReporter::sampled(double rate) {
  if (rate >= 1.0) {
    return true;
  }
  if (rate <= 0.0) {
    return false;
  }
  // xorshift64: sampling needs no better randomness.
  random_state_ ^= random_state_ << 13;
  random_state_ ^= random_state_ >> 7;
  random_state_ ^= random_state_ << 17;
  // Dropping 11 bits leaves 53, and dividing by 2^53 gives a value from 0 up to but not including
  // 1; with a rate of 0.25 about a quarter of the calls pass.
  return static_cast<double>(random_state_ >> 11) / 9007199254740992.0 < rate;
}

// Expects the caller to hold the mutex; std::mutex is not recursive, so it must not be locked
// again here.
void CrashReporter::writeLine(const nlohmann::ordered_json& json) {
  if (!enabled_) {
    return;
  }
  nlohmann::ordered_json line = json;
  line["release"] = options_.release;
  line["environment"] = options_.environment;
  // Invalid UTF-8 in a message must not lose the event.
  file_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  file_.flush();
  ++written_events_;
}

// Found by name, not passed down: the terminate handler and the native libraries' C callbacks
// report through it and carry no context, and any thread may call it (it keeps its own mutex).
CrashReporter& crashReporter() {
  static CrashReporter reporter;
  return reporter;
}

void addBreadcrumb(std::optional<CrashLevel> level, std::string category, std::string message) {
  crashReporter().addBreadcrumb(Breadcrumb{level, std::move(category), std::move(message)});
}

}  // namespace nrv::core
