#include "nrv_com/class_registry.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "nrv_com/apartment.h"

namespace nrv::com {
namespace {

class ClassRegistry {
 public:
  void add(const Clsid& clsid, ClassFactory factory) {
    std::lock_guard lock(mutex_);
    factories_[clsid] = std::move(factory);
  }

  void remove(const Clsid& clsid) {
    std::lock_guard lock(mutex_);
    factories_.erase(clsid);
  }

  // A copy, so that the factory runs without the registry's lock.
  ClassFactory find(const Clsid& clsid) const {
    std::lock_guard lock(mutex_);
    auto found = factories_.find(clsid);
    return found == factories_.end() ? ClassFactory{} : found->second;
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<Clsid, ClassFactory> factories_;
};

ClassRegistry& registry() {
  static ClassRegistry instance;
  return instance;
}

// Drivers load only from the runtime's own installation, never from a folder that the
// environment names.
std::filesystem::path driverFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&CoCreateInstance), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  return std::filesystem::path(info.dli_fname).parent_path() / "drivers";
}

// Loads every driver once per process. A driver stays loaded: objects it made may outlive
// any caller's interest in it.
void loadDrivers() {
  const std::filesystem::path folder = driverFolder();
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
  std::vector<std::filesystem::path> libraries;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".so") libraries.push_back(entry.path());
  }
  std::sort(libraries.begin(), libraries.end());
  for (const auto& library : libraries) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) continue;
    if (auto entry = reinterpret_cast<DriverEntryPoint>(dlsym(handle, kDriverEntryPoint))) entry();
  }
}

ClassFactory findOrLoad(const Clsid& clsid) {
  if (ClassFactory factory = registry().find(clsid)) return factory;
  static std::once_flag driversLoaded;
  std::call_once(driversLoaded, loadDrivers);
  return registry().find(clsid);
}

}  // namespace

void registerClass(const Clsid& clsid, ClassFactory factory) {
  registry().add(clsid, std::move(factory));
}

void unregisterClass(const Clsid& clsid) { registry().remove(clsid); }

HRESULT CoCreateInstance(const Clsid& clsid, IUnknown* outer, std::uint32_t clsContext,
                         const Iid& iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!isComInitializedOnThisThread()) return CO_E_NOTINITIALIZED;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if ((clsContext & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
  ClassFactory factory = findOrLoad(clsid);
  if (!factory) return REGDB_E_CLASSNOTREG;
  try {
    return factory(iid, out);
  } catch (...) {
    *out = nullptr;
    return E_UNEXPECTED;
  }
}

}  // namespace nrv::com
