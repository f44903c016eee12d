/*
 * Runs a worker thread that polls a native library's log queues and posts what it finds to the
 * application log. start creates a control queue and the worker, which opens its own binding and
 * alternates between draining and waiting on that queue. A worker that ends by itself posts a
 * notice to the main thread, where onWorkerEnded joins it; stop asks for the end and checks at
 * intervals, and stopNow forces it. The alive_ flag guards callbacks that outlive the relay.
 */
#include "native/native_log_relay.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>

#include "core/concurrency/main_thread.h"
#include "core/log/log_service.h"
#include "native/native_log_binding.h"
#include "native/native_log_entry.h"

namespace nrv::native {
namespace {

constexpr std::size_t kControlDepth = 8;

// Takes the entries counted at the start of the pass from one queue.
template <bool utf16, class Size, class Pop, class Free>
void drainQueue(Size& size, Pop& pop, Free& free, core::LogServices module) {
  // The count taken here limits the pass, so a library that keeps logging cannot hold the worker
  // back from its control queue.
  const std::uint64_t count = size();
  NativeLogEntry entry{};
  for (std::uint64_t i = 0; i < count && pop(&entry); ++i) {
    try {
      const nrv_com_log_level_e level = parseNativeLogLevel(entry.level);
      if (auto text = utf16 ? utf16EntryText(entry) : utf8EntryText(entry)) {
        core::postLog(toLogLevel(level), module, "[ASYNC] " + *text);
      }
    } catch (const std::exception& error) {
      // One unreadable entry is reported; the worker goes on with the others.
      core::postLog(core::LogLevel::error, module, error.what());
    }
    // Outside the try block, so the text of an unreadable entry is freed as well, by the function
    // that matches its unit type.
    if constexpr (utf16) {
      free(static_cast<char16_t*>(entry.text));
    } else {
      free(static_cast<char*>(entry.text));
    }
  }
}

// Tells the main thread that the worker has ended, however its body leaves.
class EndNotice {
 public:
  explicit EndNotice(std::function<void()> notify) : notify_(std::move(notify)) {}
  ~EndNotice() { notify_(); }
  EndNotice(const EndNotice&) = delete;
  EndNotice& operator=(const EndNotice&) = delete;

 private:
  std::function<void()> notify_;
};

}  // namespace

NativeLogRelay::NativeLogRelay(NativeLogRelayOptions options) : options_(std::move(options)) {}

NativeLogRelay::~NativeLogRelay() {
  *alive_ = false;
  // alive_ is already false here, so an end notice still queued for the main thread leaves the
  // destroyed relay alone.
  stopNow();
}

void NativeLogRelay::start() {
  if (worker_) return;
  control_ = std::make_shared<core::MessageQueue<LogWorkerControl>>(
      options_.workerName + " control", kControlDepth, core::DropPolicy::dropNewest);
  std::weak_ptr<bool> alive = alive_;
  auto notifyEnded = [this, alive] {
    core::postToMain([this, alive] {
      if (auto living = alive.lock(); living && *living) onWorkerEnded();
    });
  };
  worker_ = std::make_unique<core::WorkerThread>(
      options_.workerName,
      [options = options_, control = control_, notifyEnded](std::stop_token stop) {
        // Declared before the binding and so destroyed after it: the notice goes out once the
        // binding is gone, and also when opening the library throws.
        EndNotice endNotice(notifyEnded);
        NativeLogBinding binding(options.libraryFolder, options.libraryName);
        bool ended = false;
        while (!ended && !stop.stop_requested()) {
          if (options.drainUtf8) {
            drainQueue<false>(binding.getUtf8LogQueueSize, binding.popUtf8LogEntry,
                              binding.deleteCharArray, options.module);
          }
          if (options.drainUtf16) {
            drainQueue<true>(binding.getUtf16LogQueueSize, binding.popUtf16LogEntry,
                             binding.deleteWCharArray, options.module);
          }
          const std::optional<LogWorkerControl> message = control->pop(stop, options.period);
          ended = (message && *message == LogWorkerControl::end) || control->isClosed();
        }
      });
  core::logService().logInfo("Started Log Isolate", options_.module);
}

void NativeLogRelay::requestEnd() {
  if (control_) control_->push(LogWorkerControl::end);
}

void NativeLogRelay::stopNow() {
  if (control_) control_->close();
  worker_.reset();  // the worker leaves its wait at once; this joins it
  control_.reset();
}

void NativeLogRelay::stop(std::function<void()> done, int checks,
                          std::chrono::milliseconds interval) {
  requestEnd();
  checkEnded(std::move(done), checks, interval);
}

// With 3 checks and an interval of 100 ms, the first look is immediate and the timers follow with
// 2, 1 and 0 left; a worker still there at 0 is stopped, after about 300 ms.
void NativeLogRelay::checkEnded(std::function<void()> done, int checksLeft,
                                std::chrono::milliseconds interval) {
  QCoreApplication* app = QCoreApplication::instance();
  if (worker_ && (checksLeft <= 0 || app == nullptr)) {
    core::logService().logWarning("Log Isolate did not end in time and was stopped.",
                                  options_.module);
    stopNow();
  }
  if (!worker_) {
    if (done) done();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  QTimer::singleShot(interval, app,
                     [this, alive, done = std::move(done), checksLeft, interval]() mutable {
                       if (auto living = alive.lock(); living && *living) {
                         checkEnded(std::move(done), checksLeft - 1, interval);
                       } else if (done) {
                         // The relay is gone, but whoever waits for the end is still told.
                         done();
                       }
                     });
}

void NativeLogRelay::onWorkerEnded() {
  // stopNow may have removed the worker before its notice arrived; then nothing is left to do and
  // no end is logged.
  if (!worker_) return;
  stopNow();
  core::logService().logInfo("Ended Log Isolate", options_.module);
}

}  // namespace nrv::native
