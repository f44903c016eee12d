// A device service made on first use whose library may be missing: the start-up step that
// creates it has reported why it cannot, so a failed creation is not tried again on every look.
#pragma once

#include <functional>
#include <memory>

namespace nrv::input {

template <class Service>
std::function<Service*()> onceAvailable(std::function<Service&()> create) {
  auto failed = std::make_shared<bool>(false);
  return [create, failed]() -> Service* {
    if (*failed) return nullptr;
    try {
      return &create();
    } catch (...) {
      *failed = true;
      return nullptr;
    }
  };
}

}  // namespace nrv::input
