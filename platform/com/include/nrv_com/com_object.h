#pragma once
// ComObject<Interfaces...>: the IUnknown part of an object that implements the given
// interfaces, with an atomic reference count that starts at 1 and deletes the object at 0.

#include <atomic>
#include <cstdint>
#include <utility>

#include "nrv_com/com_ptr.h"

namespace nrv::com {

template <class First, class... Rest>
class ComObject : public First, public Rest... {
 public:
  HRESULT QueryInterface(const Iid& iid, void** out) override {
    if (out == nullptr) return E_INVALIDARG;
    *out = nullptr;
    if (iid == IUnknown::iid) {
      *out = static_cast<IUnknown*>(static_cast<First*>(this));
    } else if (!(matches<First>(iid, out) || ... || matches<Rest>(iid, out))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }

  std::uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

  std::uint32_t Release() override {
    const std::uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  template <class Interface>
  bool matches(const Iid& iid, void** out) {
    if (iid != Interface::iid) return false;
    *out = static_cast<Interface*>(this);
    return true;
  }

  std::atomic<std::uint32_t> refs_{1};
};

// Creates an object whose one reference the returned pointer holds.
template <class T, class... Args>
ComPtr<T> makeComObject(Args&&... args) {
  return ComPtr<T>::attach(new T(std::forward<Args>(args)...));
}

}  // namespace nrv::com
