// A bounded, closable queue of typed messages between threads.
//
// Every queue has a name, a maximum depth and a drop policy; messages that are dropped or
// pushed after close() are destroyed at once, so a message that owns native memory (through
// a unique_ptr with its library's release function) frees it. Drops are counted.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

namespace nrv::core {

enum class DropPolicy {
  dropOldest,  // a full queue drops its oldest message to take the new one (latest wins)
  dropNewest,  // a full queue refuses the new message
  block,       // push waits for room (or for close)
};

enum class PushResult {
  accepted,
  acceptedDroppingOldest,  // taken; the oldest queued message was dropped for it
  dropped,                 // refused by a full dropNewest queue
  closed,                  // the queue is closed; the message was destroyed
};

template <class T>
class MessageQueue {
 public:
  MessageQueue(std::string name, std::size_t max_depth, DropPolicy policy)
      : name_(std::move(name)), max_depth_(max_depth > 0 ? max_depth : 1), policy_(policy) {}

  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  const std::string& name() const { return name_; }
  std::size_t maxDepth() const { return max_depth_; }
  DropPolicy policy() const { return policy_; }

  PushResult push(T value) {
    std::optional<T> evicted;  // destroyed after the lock is released
    {
      std::unique_lock lock(mutex_);
      if (policy_ == DropPolicy::block) {
        not_full_.wait(lock, [&] { return closed_ || items_.size() < max_depth_; });
      }
      if (closed_) {
        return PushResult::closed;
      }
      if (items_.size() >= max_depth_) {
        ++dropped_count_;
        if (policy_ == DropPolicy::dropNewest) {
          return PushResult::dropped;
        }
        evicted.emplace(std::move(items_.front()));
        items_.pop_front();
      }
      items_.push_back(std::move(value));
    }
    not_empty_.notify_one();
    return evicted ? PushResult::acceptedDroppingOldest : PushResult::accepted;
  }

  std::optional<T> tryPop() {
    std::unique_lock lock(mutex_);
    return takeFront(lock);
  }

  // Waits up to timeout for a message. Empty when none came, or the queue is closed and
  // drained. Messages queued before close() are still delivered.
  std::optional<T> pop(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    not_empty_.wait_for(lock, timeout, [&] { return closed_ || !items_.empty(); });
    return takeFront(lock);
  }

  // As pop(timeout), and also returns early when stop is requested.
  std::optional<T> pop(std::stop_token stop, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    not_empty_.wait_for(lock, stop, timeout, [&] { return closed_ || !items_.empty(); });
    return takeFront(lock);
  }

  // No more messages are taken; waiting pushers and poppers wake up.
  void close() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    not_empty_.notify_all();
    not_full_.notify_all();
  }

  bool isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
  }

  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

  // Messages dropped because the queue was full (not those refused after close).
  std::uint64_t droppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_count_;
  }

 private:
  std::optional<T> takeFront(std::unique_lock<std::mutex>& lock) {
    if (items_.empty()) {
      return std::nullopt;
    }
    std::optional<T> value(std::move(items_.front()));
    items_.pop_front();
    lock.unlock();
    not_full_.notify_one();
    return value;
  }

  const std::string name_;
  const std::size_t max_depth_;
  const DropPolicy policy_;

  // Guarded by mutex_.
  mutable std::mutex mutex_;
  std::condition_variable_any not_empty_;
  std::condition_variable_any not_full_;
  std::deque<T> items_;
  bool closed_ = false;
  std::uint64_t dropped_count_ = 0;
};

}  // namespace nrv::core
