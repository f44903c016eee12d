// Instances handed to the application as opaque handles: the handle is the object's address,
// and a handle that is not (or no longer) in the map finds nothing. Guarded by the caller's lock.
#pragma once

#include <map>
#include <memory>

namespace nrv::sim {

template <typename T>
class HandleMap {
 public:
  void* add(std::shared_ptr<T> instance) {
    void* handle = instance.get();
    instances_.emplace(handle, std::move(instance));
    return handle;
  }

  std::shared_ptr<T> find(const void* handle) const {
    const auto it = instances_.find(handle);
    return it == instances_.end() ? nullptr : it->second;
  }

  // The removed instance, for the caller to let go of outside its lock; null when unknown.
  std::shared_ptr<T> remove(const void* handle) {
    const auto it = instances_.find(handle);
    if (it == instances_.end()) {
      return nullptr;
    }
    std::shared_ptr<T> removed = std::move(it->second);
    instances_.erase(it);
    return removed;
  }

  size_t size() const { return instances_.size(); }
  auto begin() const { return instances_.begin(); }
  auto end() const { return instances_.end(); }

 private:
  std::map<const void*, std::shared_ptr<T>> instances_;
};

}  // namespace nrv::sim
