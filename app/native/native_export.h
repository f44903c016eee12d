// NativeExport<Signature>: one exported function of a native library, looked up by its exact
// name at its first call (a missing export fails at that call, not when the library opens);
// later calls use the stored address.
#pragma once

#include <atomic>
#include <memory>

#include "native/native_library.h"

namespace nrv::native {

template <class Signature>
class NativeExport;

template <class Result, class... Args>
class NativeExport<Result(Args...)> {
 public:
  using Pointer = Result (*)(Args...);

  NativeExport(std::shared_ptr<const NativeLibrary> library, const char* name)
      : library_(std::move(library)), name_(name) {}

  Result operator()(Args... args) const { return resolve()(args...); }

  const char* name() const { return name_; }
  bool isResolved() const { return address_.load(std::memory_order_acquire) != nullptr; }

 private:
  Pointer resolve() const {
    Pointer address = address_.load(std::memory_order_acquire);
    if (address == nullptr) {
      address = reinterpret_cast<Pointer>(library_->lookup(name_));
      address_.store(address, std::memory_order_release);
    }
    return address;
  }

  std::shared_ptr<const NativeLibrary> library_;
  const char* name_;
  mutable std::atomic<Pointer> address_{nullptr};
};

}  // namespace nrv::native
