// Exported functions run their body through guarded(): no exception crosses the C boundary.
#pragma once

#include <type_traits>

namespace nrv::sim {

template <typename Body>
auto guarded(Body&& body, std::invoke_result_t<Body> fallback) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

template <typename Body>
void guardedVoid(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

}  // namespace nrv::sim
