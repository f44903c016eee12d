// The device set of a fresh driver: what the application shows when it runs on the simulation.

#include "nrv_sim_decklink/sim_control.h"

namespace nrv::sim::decklink {

using nrv::decklink::AttributeId;
using nrv::decklink::DeviceInterface;
using nrv::decklink::DisplayMode;
using nrv::decklink::DuplexMode;
using nrv::decklink::fourcc;

namespace {

// Builds on captureDevice, which has already filled the attributes and used the display name as
// model name, so only the model and the signal are replaced here.
SimDevice demoDevice(std::int64_t persistentId, std::string name, std::string model,
                     DisplayMode mode, ColorModel colorModel, int bitDepth) {
  SimDevice device = captureDevice(persistentId, std::move(name));
  device.modelName = std::move(model);
  device.signal.mode = mode;
  device.signal.colorModel = colorModel;
  device.signal.bitDepth = bitDepth;
  device.signal.startTimecode = {10, 0, 0, 0};
  // With this set, the engine sends frames on its own clock once streams start, without a call to
  // deliverFrames.
  device.freeRunning = true;
  return device;
}

}  // namespace

// Each device needs its own persistentId, because the control calls and forced failures pick a
// device by it.
std::vector<SimDevice> demoDevices() {
  std::vector<SimDevice> devices;
  devices.push_back(demoDevice(0x4E520001, "DeckLink Sim HD (1)", "DeckLink Sim HD",
                               DisplayMode::hd1080i50, ColorModel::yCbCr422, 8));
  devices.push_back(demoDevice(0x4E520002, "DeckLink Sim HD 10-bit (1)", "DeckLink Sim HD",
                               DisplayMode::hd1080p25, ColorModel::yCbCr422, 10));
  // The cast compiles for any code, so the text must match a row of the mode table: "4k50" is the
  // 2160p50 row. findDisplayMode gives null for a code without a row, and no frames would flow.
  devices.push_back(demoDevice(0x4E520003, "DeckLink Sim UHD RGB (1)", "DeckLink Sim 4K",
                               static_cast<DisplayMode>(fourcc("4k50")), ColorModel::rgb444, 8));
  SimDevice usb = demoDevice(0x4E520004, "DeckLink Sim UHD 10-bit RGB (1)", "DeckLink Sim 4K Mini",
                             static_cast<DisplayMode>(fourcc("4k30")), ColorModel::rgb444, 10);
  // Replaces the pci value that captureDevice stored.
  usb.attributes[AttributeId::deviceInterface] = static_cast<std::int64_t>(DeviceInterface::usb);
  devices.push_back(usb);

  // The second half of a duplex pair, whose connectors the first half uses.
  SimDevice inactive = demoDevice(0x4E520005, "DeckLink Sim Duo (2)", "DeckLink Sim Duo",
                                  DisplayMode::hd1080i50, ColorModel::yCbCr422, 8);
  inactive.attributes[AttributeId::duplex] = static_cast<std::int64_t>(DuplexMode::inactive);
  // Sub-devices count from zero, so index 1 of 2 is the second half.
  inactive.attributes[AttributeId::numberOfSubDevices] = std::int64_t{2};
  inactive.attributes[AttributeId::subDeviceIndex] = std::int64_t{1};
  inactive.attributes[AttributeId::hasSerialPort] = true;
  // Stored as std::string because GetString reads exactly that type from the attribute.
  inactive.attributes[AttributeId::serialPortDeviceName] = std::string("/dev/ttyNRV0");
  devices.push_back(inactive);
  devices.push_back(demoDevice(0x4E520006, "DeckLink Sim UHD 59.94 (1)", "DeckLink Sim 4K",
                               static_cast<DisplayMode>(fourcc("4k59")), ColorModel::yCbCr422, 8));
  return devices;
}

}  // namespace nrv::sim::decklink
