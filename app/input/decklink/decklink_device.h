// The DeckLink devices as the application lists them, read from the library's device records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "input/decklink/decklink_codes.h"
#include "nrv_decklink/decklink_abi.h"

namespace nrv::input {

struct DeckLinkDevice {
  std::string name = "Unknown";
  std::string modelName = "Unknown";
  std::string serialPortDeviceName;  // empty without a serial port
  std::int64_t videoIOSupport = 0;
  bool supportsCapture = false;
  bool supportsPlayback = false;
  std::int64_t persistentId = 0;  // the key a capture is started with
  std::int64_t topologicalId = 0;
  std::int64_t numberOfSubDevices = 0;
  std::int64_t subDeviceIndex = 0;
  std::optional<BMDDuplexMode> duplexMode;  // none: the device could not tell
  BMDDeviceInterface deviceInterface = BMDDeviceInterface::bmdDeviceInterfacePCI;
  bool hasSerialPort = false;
  bool supportsInputFormatDetection = false;
  bool supportsInternalKeying = false;
  bool supportsExternalKeying = false;
  bool supportsHdmiTimecode = false;

  bool operator==(const DeckLinkDevice&) const = default;
};

// A DeckLink entry of the source lists.
struct DeckLinkSource {
  DeckLinkDevice device;
  bool operator==(const DeckLinkSource&) const = default;
};

// "DeckLinkDevice(name: ..., modelName: ..., ...)" with every field.
std::string toText(const DeckLinkDevice& device);
// "[DeckLinkDevice] " followed by the device's text.
std::string toText(const DeckLinkSource& source);
// {"name", "modelName", "videoIOSupport", "deviceInterface": "PCI" | "USB" | "Thunderbolt"}.
nlohmann::ordered_json toJson(const DeckLinkDevice& device);

struct DeckLinkDeviceReading {
  DeckLinkDevice device;
  bool textRepaired = false;  // a text was not valid UTF-8; its bad bytes show as U+FFFD
};

// Reads one record. A text is read for its given length (up to a zero byte); a null text or a
// length below 1 reads as "Unknown" (name, model) or empty (serial port name, which is only
// read when the device has a serial port). Throws core::ArgumentError for an unknown
// interface code or a duplex code other than 0 (a device that could not tell) and the four
// duplex modes.
DeckLinkDeviceReading readDeckLinkDevice(const DeckLinkDeviceInfo& record);

// The device list that enumerate hands out: the record array and the texts in it, allocated
// by the library with calloc and freed here with free, once, however the reading ends.
class DeckLinkDeviceList {
 public:
  DeckLinkDeviceList(DeckLinkDeviceInfo* records, std::int32_t count);
  ~DeckLinkDeviceList();
  DeckLinkDeviceList(const DeckLinkDeviceList&) = delete;
  DeckLinkDeviceList& operator=(const DeckLinkDeviceList&) = delete;

  // Empty for a null array or a count below 1.
  std::span<const DeckLinkDeviceInfo> records() const;

 private:
  DeckLinkDeviceInfo* records_;
  std::int32_t count_;
};

}  // namespace nrv::input
