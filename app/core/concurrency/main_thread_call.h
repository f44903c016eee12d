// A bounded wait, from another thread, for work done on the main thread.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "core/concurrency/main_thread.h"

namespace nrv::core {

// Runs work on the main thread and waits for its result at most `timeout`. None when there is
// no main thread to run it or it did not answer in time (the work may still run later; its
// result is then dropped). An exception of the work is thrown here. On the main thread itself
// the work runs at once.
template <typename T>
std::optional<T> callOnMain(std::function<T()> work, std::chrono::milliseconds timeout) {
  if (isMainThread()) return work();
  auto promise = std::make_shared<std::promise<T>>();
  std::future<T> result = promise->get_future();
  const bool posted = postToMain([promise, work = std::move(work)] {
    try {
      promise->set_value(work());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  if (!posted || result.wait_for(timeout) != std::future_status::ready) return std::nullopt;
  return result.get();
}

}  // namespace nrv::core
