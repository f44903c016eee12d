#include "sim_driver.h"

#include <stdexcept>
#include <string>

#include "nrv_com/class_registry.h"
#include "sim_iterator.h"

namespace nrv::sim::decklink {

namespace {

// 12.4.1, packed as major, minor and sub version in the top three bytes.
constexpr std::int64_t kDefaultApiVersion = (12 << 24) | (4 << 16) | (1 << 8);

HRESULT createIterator(const com::Iid& iid, void** out) {
  if (auto failure = FailureTable::instance().take(SimCall::createIterator, kAnyDevice))
    return *failure;
  SimDriver& driver = SimDriver::instance();
  auto iterator = com::makeComObject<SimIterator>(driver.devices(), driver.apiVersion());
  return iterator->QueryInterface(iid, out);
}

}  // namespace

SimDriver& SimDriver::instance() {
  // Never destroyed: the capture library may still hold devices when the process ends.
  static SimDriver* driver = new SimDriver;
  return *driver;
}

SimDriver::SimDriver() : apiVersion_(kDefaultApiVersion) {
  for (SimDevice& device : demoDevices())
    devices_.push_back(com::makeComObject<SimDeckLink>(std::move(device)));
}

void SimDriver::registerClasses() {
  std::lock_guard lock(mutex_);
  if (installed_) com::registerClass(api::kIteratorClass, &createIterator);
}

void SimDriver::setInstalled(bool installed) {
  {
    std::lock_guard lock(mutex_);
    installed_ = installed;
  }
  if (installed) {
    registerClasses();
  } else {
    com::unregisterClass(api::kIteratorClass);
  }
}

void SimDriver::setDevices(std::vector<SimDevice> devices) {
  std::vector<com::ComPtr<SimDeckLink>> created;
  for (SimDevice& device : devices)
    created.push_back(com::makeComObject<SimDeckLink>(std::move(device)));
  std::vector<com::ComPtr<SimDeckLink>> previous;
  {
    std::lock_guard lock(mutex_);
    previous = std::exchange(devices_, std::move(created));
  }
  // previous goes here, outside the lock: a device's last release joins its thread.
}

std::vector<com::ComPtr<SimDeckLink>> SimDriver::devices() const {
  std::lock_guard lock(mutex_);
  return devices_;
}

com::ComPtr<SimDeckLink> SimDriver::device(std::int64_t persistentId) const {
  std::lock_guard lock(mutex_);
  for (const auto& device : devices_) {
    if (device->persistentId() == persistentId) return device;
  }
  throw std::invalid_argument("no simulated DeckLink device with persistent ID " +
                              std::to_string(persistentId));
}

void SimDriver::setApiVersion(std::int64_t version) {
  std::lock_guard lock(mutex_);
  apiVersion_ = version;
}

std::int64_t SimDriver::apiVersion() const {
  std::lock_guard lock(mutex_);
  return apiVersion_;
}

}  // namespace nrv::sim::decklink

// The entry point that the COM runtime calls once after loading the driver.
extern "C" __attribute__((visibility("default"))) void nrv_com_driver_register() {
  try {
    nrv::sim::decklink::SimDriver::instance().registerClasses();
  } catch (...) {
    // A driver that cannot start is simply not there.
  }
}
