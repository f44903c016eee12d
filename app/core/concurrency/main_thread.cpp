#include "core/concurrency/main_thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <unistd.h>

#include <atomic>
#include <mutex>

#include "core/crash/error_reporting.h"

namespace nrv::core {
namespace {

const QEvent::Type kTaskEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class TaskEvent : public QEvent {
 public:
  explicit TaskEvent(std::function<void()> task) : QEvent(kTaskEventType), task_(std::move(task)) {}
  void run() {
    try {
      task_();
    } catch (...) {
      reportUncaught("a task posted to the main thread", std::current_exception());
    }
  }

 private:
  std::function<void()> task_;
};

// Lives on the GUI thread and runs the tasks posted to it. Qt deletes events still queued
// for it when it is destroyed, which destroys their tasks unrun.
class MainThreadPort : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == kTaskEventType) {
      static_cast<TaskEvent*>(event)->run();
      return true;
    }
    return QObject::event(event);
  }
};

// The port exists from the first post until the application object is destroyed. Posting
// holds the mutex, so the port cannot be deleted while an event is handed to it.
std::mutex port_mutex;
MainThreadPort* port = nullptr;  // guarded by port_mutex
std::atomic<std::uint64_t> undelivered_count{0};

MainThreadPort* portFor(QCoreApplication* app) {
  if (port == nullptr) {
    port = new MainThreadPort;
    if (QThread::currentThread() != app->thread()) {
      port->moveToThread(app->thread());
    }
    QObject::connect(app, &QObject::destroyed, [] {
      std::lock_guard lock(port_mutex);
      delete port;
      port = nullptr;
    });
  }
  return port;
}

}  // namespace

bool postToMain(std::function<void()> task) {
  std::unique_lock lock(port_mutex);
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    lock.unlock();
    undelivered_count.fetch_add(1, std::memory_order_relaxed);
    return false;  // task is destroyed here, outside the lock
  }
  QCoreApplication::postEvent(portFor(app), new TaskEvent(std::move(task)));
  return true;
}

bool isMainThread() {
  if (const QCoreApplication* app = QCoreApplication::instance()) {
    return QThread::currentThread() == app->thread();
  }
  return gettid() == getpid();
}

std::uint64_t undeliveredMainTaskCount() {
  return undelivered_count.load(std::memory_order_relaxed);
}

}  // namespace nrv::core
