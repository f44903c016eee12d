#pragma once
// ComPtr<T>: one counted reference to a COM object, released when the holder goes.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "nrv_com/unknown.h"

namespace nrv::com {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  ComPtr(const ComPtr& other) : ptr_(other.ptr_) { addRef(); }
  ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  // From a pointer to an implementing class or a derived interface.
  template <class U>
  requires std::is_convertible_v<U*, T*> ComPtr(ComPtr<U> other) : ptr_(other.detach()) {}
  ~ComPtr() { reset(); }

  ComPtr& operator=(const ComPtr& other) {
    ComPtr copy(other);
    swap(copy);
    return *this;
  }
  ComPtr& operator=(ComPtr&& other) noexcept {
    ComPtr moved(std::move(other));
    swap(moved);
    return *this;
  }

  // Takes over a reference the caller already holds.
  static ComPtr attach(T* ptr) {
    ComPtr result;
    result.ptr_ = ptr;
    return result;
  }
  // Adds a reference of its own.
  static ComPtr share(T* ptr) {
    ComPtr result = attach(ptr);
    result.addRef();
    return result;
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

  // Address for an out-parameter that hands over a reference; drops the current one first.
  T** put() {
    reset();
    return &ptr_;
  }
  void** putVoid() { return reinterpret_cast<void**>(put()); }

  T* detach() { return std::exchange(ptr_, nullptr); }

  void reset() {
    if (T* old = std::exchange(ptr_, nullptr)) old->Release();
  }

  void swap(ComPtr& other) noexcept { std::swap(ptr_, other.ptr_); }

  // Asks the object for another of its interfaces.
  template <class U>
  HRESULT queryInto(ComPtr<U>& target) const {
    if (!ptr_) return E_POINTER;
    return ptr_->QueryInterface(U::iid, target.putVoid());
  }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.ptr_ == b.ptr_; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.ptr_ == nullptr; }

 private:
  void addRef() {
    if (ptr_) ptr_->AddRef();
  }

  T* ptr_ = nullptr;
};

}  // namespace nrv::com
