// A holder of one immutable value that tells its listeners when the value changes.
//
// Used on the main (UI) thread only. A change replaces the whole value (copy-and-replace);
// setting an equal value (operator==) is no change and tells nobody. Each listener is told
// of each change once, in the order of the changes, also when a listener itself changes the
// value: such a nested change is delivered after the current one has reached every listener.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/crash/error_reporting.h"
#include "core/observable/subscription.h"

namespace nrv::core {

template <class T>
class Observable {
 public:
  using Listener = std::function<void(const T&)>;

  explicit Observable(T initial = T{}) : value_(std::move(initial)) {}
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& value() const { return value_; }

  // Replaces the value; returns false (and tells nobody) when it equals the current one.
  bool set(T next) {
    if (next == value_) {
      return false;
    }
    value_ = std::move(next);
    pending_.push_back(value_);
    deliverPending();
    return true;
  }

  // Copy-and-replace: change(current) returns the next value.
  template <class Change>
  bool update(Change&& change) {
    return set(std::forward<Change>(change)(static_cast<const T&>(value_)));
  }

  // The listener is told of later changes only; it is removed when the subscription ends
  // (which may outlive the holder). Watching leaves the value as it is, so a read-only holder
  // can be watched too.
  [[nodiscard]] Subscription subscribe(Listener listener) const {
    const std::uint64_t id = registry_->next_id++;
    registry_->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
    std::weak_ptr<Registry> weak = registry_;
    return Subscription([weak, id] {
      if (auto registry = weak.lock()) {
        std::erase_if(registry->listeners, [id](const Entry& entry) { return entry.id == id; });
      }
    });
  }

  std::size_t listenerCount() const { return registry_->listeners.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Listener> listener;
  };
  struct Registry {
    std::vector<Entry> listeners;
    std::uint64_t next_id = 1;
  };

  void deliverPending() {
    if (delivering_) {
      return;  // the outer delivery loop picks the change up
    }
    delivering_ = true;
    while (!pending_.empty()) {
      const T change = std::move(pending_.front());
      pending_.pop_front();
      // Listeners as they are now; one removed meanwhile is skipped, one added is not told.
      const std::vector<Entry> listeners = registry_->listeners;
      for (const Entry& entry : listeners) {
        if (isRegistered(entry.id)) {
          notify(*entry.listener, change);
        }
      }
    }
    delivering_ = false;
  }

  bool isRegistered(std::uint64_t id) const {
    for (const Entry& entry : registry_->listeners) {
      if (entry.id == id) {
        return true;
      }
    }
    return false;
  }

  static void notify(const Listener& listener, const T& change) {
    try {
      listener(change);
    } catch (...) {
      reportUncaught("a state listener", std::current_exception());
    }
  }

  T value_;
  std::deque<T> pending_;
  bool delivering_ = false;
  std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

}  // namespace nrv::core
