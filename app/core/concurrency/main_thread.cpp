#include "core/concurrency/main_thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>

#include "core/crash/error_reporting.h"

namespace nrv::core {
namespace {

const QEvent::Type kWakeEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Tasks run per wake-up, so a flood of posts still lets the event loop paint in between.
constexpr std::size_t kTasksPerWake = 64;

// The tasks live in a queue of our own, guarded by our own mutex; Qt only carries a wake-up
// event. That keeps the hand-off between threads visible to ThreadSanitizer, and the order of
// tasks the order in which they were posted.
std::mutex port_mutex;
std::deque<std::function<void()>> tasks;  // guarded by port_mutex
bool wake_pending = false;                // guarded by port_mutex
QObject* port = nullptr;                  // guarded by port_mutex; lives on the GUI thread
std::mutex wake_mutex;                    // held while a wake event is made and posted
std::atomic<std::uint64_t> undelivered_count{0};

void runTasks();

void postWake(QObject* target) {
  std::lock_guard lock(wake_mutex);
  QCoreApplication::postEvent(target, new QEvent(kWakeEventType));
}

class MainThreadPort : public QObject {
 public:
  bool event(QEvent* event) override {
    // The wake event was made under wake_mutex on the posting thread; taking the mutex
    // before reading it orders the two for ThreadSanitizer, which cannot see Qt's own locks.
    { std::lock_guard lock(wake_mutex); }
    if (event->type() == kWakeEventType) {
      runTasks();
      return true;
    }
    return QObject::event(event);
  }
};

void runTasks() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(port_mutex);
    const std::size_t count = std::min(tasks.size(), kTasksPerWake);
    for (std::size_t i = 0; i < count; ++i) {
      batch.push_back(std::move(tasks.front()));
      tasks.pop_front();
    }
    wake_pending = !tasks.empty();
    if (wake_pending && port != nullptr) {
      postWake(port);
    }
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (...) {
      reportUncaught("a task posted to the main thread", std::current_exception());
    }
  }
}

// The port exists from the first post until the application object is destroyed; tasks
// still queued then are destroyed unrun.
QObject* portFor(QCoreApplication* app) {
  if (port == nullptr) {
    port = new MainThreadPort;
    if (QThread::currentThread() != app->thread()) {
      port->moveToThread(app->thread());
    }
    QObject::connect(app, &QObject::destroyed, [] {
      std::deque<std::function<void()>> dropped;
      {
        std::lock_guard lock(port_mutex);
        delete port;
        port = nullptr;
        wake_pending = false;
        dropped.swap(tasks);
      }
      undelivered_count.fetch_add(dropped.size(), std::memory_order_relaxed);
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
  QObject* target = portFor(app);
  tasks.push_back(std::move(task));
  if (!wake_pending) {
    wake_pending = true;
    postWake(target);
  }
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
