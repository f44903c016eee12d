#pragma once
// The driver's own state: the device set, whether it is installed, the API version.

#include <mutex>
#include <vector>

#include "nrv_com/com_ptr.h"
#include "sim_device.h"

namespace nrv::sim::decklink {

class SimDriver {
 public:
  static SimDriver& instance();

  // Registers the iterator class with the COM runtime when the driver is installed.
  void registerClasses();

  void setInstalled(bool installed);
  void setDevices(std::vector<SimDevice> devices);
  std::vector<com::ComPtr<SimDeckLink>> devices() const;
  // The device with this persistent ID; throws std::invalid_argument when there is none.
  com::ComPtr<SimDeckLink> device(std::int64_t persistentId) const;

  void setApiVersion(std::int64_t version);
  std::int64_t apiVersion() const;

 private:
  SimDriver();

  mutable std::mutex mutex_;
  bool installed_ = true;
  std::int64_t apiVersion_;
  std::vector<com::ComPtr<SimDeckLink>> devices_;
};

}  // namespace nrv::sim::decklink
