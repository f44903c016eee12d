// The control API over the driver's state.

#include "nrv_sim_decklink/sim_control.h"

#include "failure_table.h"
#include "sim_driver.h"

namespace nrv::sim::decklink {

using nrv::decklink::AttributeId;
using nrv::decklink::DeviceInterface;
using nrv::decklink::DuplexMode;

// Describes a plain capture-only PCI device with one sub-device; callers then overwrite what
// should differ.
SimDevice captureDevice(std::int64_t persistentId, std::string displayName) {
  SimDevice device;
  // Copied first, because the next line moves the string away.
  device.modelName = displayName;
  device.displayName = std::move(displayName);
  // Integers are stored as std::int64_t and flags as bool, since GetInt and GetFlag accept only
  // that exact type. The topological id is derived from the persistent one: 2 gives 0x200.
  device.attributes = {
      {AttributeId::duplex, static_cast<std::int64_t>(DuplexMode::full)},
      {AttributeId::videoIoSupport, nrv::decklink::video_io_support::capture},
      {AttributeId::deviceInterface, static_cast<std::int64_t>(DeviceInterface::pci)},
      {AttributeId::persistentId, persistentId},
      {AttributeId::topologicalId, persistentId * 0x100},
      {AttributeId::numberOfSubDevices, std::int64_t{1}},
      {AttributeId::subDeviceIndex, std::int64_t{0}},
      {AttributeId::hasSerialPort, false},
      {AttributeId::maximumAudioChannels, std::int64_t{16}},
      {AttributeId::supportsInputFormatDetection, true},
      {AttributeId::supportsInternalKeying, false},
      {AttributeId::supportsExternalKeying, false},
      {AttributeId::supportsHdmiTimecode, true},
  };
  return device;
}

void setDevices(std::vector<SimDevice> devices) {
  SimDriver::instance().setDevices(std::move(devices));
}

void setDriverInstalled(bool installed) { SimDriver::instance().setInstalled(installed); }

void setApiVersion(std::int64_t packedVersion) {
  SimDriver::instance().setApiVersion(packedVersion);
}

// Added behind earlier failures, so an older one that matches the same call is used up first.
void failCall(SimFailure failure) { FailureTable::instance().add(failure); }

void clearFailures() { FailureTable::instance().clear(); }

// Wakes the device's thread, which reports the change before its next frame if format detection is
// enabled.
void changeSignal(std::int64_t persistentId, SimSignal signal) {
  SimDriver::instance().device(persistentId)->engine().changeSignal(signal);
}

// Blocks until the device's thread has finished. The result is below count when streams are off or
// the signal is not in the enabled mode.
int deliverFrames(std::int64_t persistentId, int count) {
  return SimDriver::instance().device(persistentId)->engine().deliver(count);
}

void setFreeRunning(std::int64_t persistentId, bool freeRunning) {
  SimDriver::instance().device(persistentId)->engine().setFreeRunning(freeRunning);
}

// Can exceed the number of frames the callback got, since skipped ticks count too.
std::int64_t framesSent(std::int64_t persistentId) {
  return SimDriver::instance().device(persistentId)->engine().framesSent();
}

SimInputStatus inputStatus(std::int64_t persistentId) {
  return SimDriver::instance().device(persistentId)->engine().status();
}

std::size_t liveObjectCount() { return LiveObject::count(); }

}  // namespace nrv::sim::decklink
