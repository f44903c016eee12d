// Keeps a listener registered for as long as it lives.
#pragma once

#include <functional>

namespace nrv::core {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  ~Subscription() { cancel(); }

  // A moved-from std::function may still hold its target, so the source is emptied explicitly;
  // otherwise both destructors could run the same callback.
  Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) {
    other.cancel_ = nullptr;
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      // The registration held so far ends before the new one is taken over.
      cancel();
      cancel_ = std::move(other.cancel_);
      other.cancel_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Unregisters now; later calls do nothing.
  void cancel() {
    if (cancel_) {
      // The member is emptied before the call, so a callback that re-enters cancel() finds nothing
      // left to run.
      auto cancel = std::move(cancel_);
      cancel_ = nullptr;
      cancel();
    }
  }
  bool isActive() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

}  // namespace nrv::core
