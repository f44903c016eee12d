#include "core/log/native_log_relay.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/concurrency/main_thread.h"
#include "core/log/log_service.h"
#include "core/log/native_log_level.h"
#include "native/native_log_binding.h"
#include "native/native_log_sink.h"

namespace nrv::core {
namespace {

constexpr std::size_t kControlDepth = 8;

// The worker's entries reach the main thread's log service with the time they were read.
class PostedLogSink final : public native::NativeLogSink {
 public:
  explicit PostedLogSink(LogServices module) : module_(module) {}
  void logNativeEntry(nrv_com_log_level_e level, std::string text) override {
    postLog(toLogLevel(level), module_, "[ASYNC] " + text);
  }
  void logUnreadableEntry(std::string reason) override {
    postLog(LogLevel::error, module_, std::move(reason));
  }

 private:
  LogServices module_;
};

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
  stopNow();
}

void NativeLogRelay::start() {
  if (worker_) return;
  control_ = std::make_shared<MessageQueue<LogWorkerControl>>(
      options_.workerName + " control", kControlDepth, DropPolicy::dropNewest);
  std::weak_ptr<bool> alive = alive_;
  auto notifyEnded = [this, alive] {
    postToMain([this, alive] {
      if (auto living = alive.lock(); living && *living) onWorkerEnded();
    });
  };
  worker_ = std::make_unique<WorkerThread>(
      options_.workerName,
      [options = options_, control = control_, notifyEnded](std::stop_token stop) {
        EndNotice endNotice(notifyEnded);
        native::NativeLogBinding binding(options.libraryFolder, options.libraryName);
        PostedLogSink sink(options.module);
        bool ended = false;
        while (!ended && !stop.stop_requested()) {
          native::drainNativeLogQueues(binding, {options.drainUtf8, options.drainUtf16}, sink);
          const std::optional<LogWorkerControl> message = control->pop(stop, options.period);
          ended = (message && *message == LogWorkerControl::end) || control->isClosed();
        }
      });
  logService().logInfo("Started Log Isolate", options_.module);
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

void NativeLogRelay::checkEnded(std::function<void()> done, int checksLeft,
                                std::chrono::milliseconds interval) {
  QCoreApplication* app = QCoreApplication::instance();
  if (worker_ && (checksLeft <= 0 || app == nullptr)) {
    logService().logWarning("Log Isolate did not end in time and was stopped.", options_.module);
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
                         done();
                       }
                     });
}

void NativeLogRelay::onWorkerEnded() {
  if (!worker_) return;
  stopNow();
  logService().logInfo("Ended Log Isolate", options_.module);
}

}  // namespace nrv::core
