#pragma once
// Runs a callback given by another part of the application from a Qt slot or event handler:
// an exception it throws is logged and reported, never let out into the event loop.
#include "core/crash/error_reporting.h"

#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nrv::ui {

template <class Callback, class... Args>
void callGuarded(std::string_view where, Callback&& callback, Args&&... args) noexcept {
  try {
    // An empty std::function does nothing; a lambda is always there.
    if constexpr (std::is_constructible_v<bool, const std::remove_cvref_t<Callback>&>) {
      if (!callback) return;
    }
    std::forward<Callback>(callback)(std::forward<Args>(args)...);
  } catch (...) {
    core::reportUncaught(where, std::current_exception());
  }
}

}  // namespace nrv::ui
