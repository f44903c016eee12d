#include "work_queue.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace nrv::sim {
namespace {

class WorkQueue {
 public:
  void post(WorkClock::time_point due, std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
      // Tasks due at the same time run in the order they were posted.
      tasks_.emplace(std::pair{due, nextSequence_++}, std::move(task));
    }
    wake_.notify_one();
  }

  bool onThread() const { return std::this_thread::get_id() == threadId_.load(); }

 private:
  void run() {
    // Its own name: a new thread would otherwise carry the name of whichever thread first
    // posted, though it serves every caller for the rest of the process.
    pthread_setname_np(pthread_self(), "sim-mf-queue");
    threadId_ = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    for (;;) {
      if (tasks_.empty()) {
        wake_.wait(lock);
        continue;
      }
      const auto due = tasks_.begin()->first.first;
      if (WorkClock::now() < due) {
        wake_.wait_until(lock, due);
        continue;
      }
      std::function<void()> task = std::move(tasks_.begin()->second);
      tasks_.erase(tasks_.begin());
      lock.unlock();
      try {
        task();
      } catch (...) {
        // A task that throws loses only itself; the framework thread goes on.
      }
      task = nullptr;  // its captures are released outside the lock as well
      lock.lock();
    }
  }

  // Guarded by mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::pair<WorkClock::time_point, std::uint64_t>, std::function<void()>> tasks_;
  std::uint64_t nextSequence_ = 0;
  std::thread thread_;
  std::atomic<std::thread::id> threadId_{};
};

// Never destroyed: the thread may still be running a task while the process exits.
WorkQueue& workQueue() {
  static WorkQueue* const queue = new WorkQueue;
  return *queue;
}

}  // namespace

void postWork(std::function<void()> task) { workQueue().post(WorkClock::now(), std::move(task)); }

void postWorkAt(WorkClock::time_point due, std::function<void()> task) {
  workQueue().post(due, std::move(task));
}

bool onWorkQueueThread() { return workQueue().onThread(); }

}  // namespace nrv::sim
