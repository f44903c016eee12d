/*
 * Copies the C records of the library into DeckLinkDevice values and renders those as text and
 * JSON. DeckLinkDeviceList owns the record array, and readDeckLinkDevice works on one record of it
 * at a time. The reading copies each text it takes, so a device stays valid after the list has
 * freed the records.
 */
#include "input/decklink/decklink_device.h"

#include <cstdlib>
#include <cstring>

#include "core/settings/record_text.h"
#include "nrv_text/utf_text.h"

namespace nrv::input {
namespace {

struct TextReading {
  std::string text;
  bool repaired = false;
};

// Up to the given length, and never past a zero byte (the library ends every text with one).
std::optional<TextReading> readText(const char* text, std::int32_t length) {
  // The length is checked before the cast below, where a negative one would become a huge size.
  if (text == nullptr || length < 1) return std::nullopt;
  const std::string_view bytes(text, strnlen(text, static_cast<std::size_t>(length)));
  // The bad bytes are replaced in a copy, so a difference from the input means that something was
  // repaired: "A" followed by a lone 0xFF byte comes back longer and sets the flag, while plain
  // ASCII compares equal.
  std::string decoded = text::sanitizeUtf8(bytes);
  const bool repaired = decoded != bytes;
  return TextReading{std::move(decoded), repaired};
}

}  // namespace

std::string toText(const DeckLinkDevice& d) {
  return core::RecordText("DeckLinkDevice")
      .field("name", d.name)
      .field("modelName", d.modelName)
      .field("serialPortDeviceName", d.serialPortDeviceName)
      .field("videoIOSupport", d.videoIOSupport)
      .field("supportsCapture", d.supportsCapture)
      .field("supportsPlayback", d.supportsPlayback)
      .field("persistentId", d.persistentId)
      .field("topologicalId", d.topologicalId)
      .field("numberOfSubDevices", d.numberOfSubDevices)
      .field("subDeviceIndex", d.subDeviceIndex)
      .field("duplexMode", d.duplexMode)
      .field("deviceInterface", d.deviceInterface)
      .field("hasSerialPort", d.hasSerialPort)
      .field("supportsInputFormatDetection", d.supportsInputFormatDetection)
      .field("supportsInternalKeying", d.supportsInternalKeying)
      .field("supportsExternalKeying", d.supportsExternalKeying)
      .field("supportsHdmiTimecode", d.supportsHdmiTimecode)
      .str();
}

std::string toText(const DeckLinkSource& source) {
  return "[DeckLinkDevice] " + toText(source.device);
}

// Carries the readable interface name in place of the code, and only the fields that the
// enumeration trace reports.
nlohmann::ordered_json toJson(const DeckLinkDevice& device) {
  return {{"name", device.name},
          {"modelName", device.modelName},
          {"videoIOSupport", device.videoIOSupport},
          {"deviceInterface", deviceInterfaceName(device.deviceInterface)}};
}

DeckLinkDeviceReading readDeckLinkDevice(const DeckLinkDeviceInfo& record) {
  DeckLinkDeviceReading reading;
  DeckLinkDevice& device = reading.device;
  // The interface first, then the duplex mode: the order in which an unknown code is reported.
  device.deviceInterface = parseBMDDeviceInterface(record.deviceInterface);
  // Zero leaves the optional empty and does not reach the parse, which would throw for it.
  if (record.duplexMode != 0) device.duplexMode = parseBMDDuplexMode(record.duplexMode);

  // A missing text leaves the field at its default. The flag only ever goes from false to true, so
  // one repaired text marks the whole reading.
  const auto take = [&reading](std::optional<TextReading> text, std::string& field) {
    if (!text) return;
    field = std::move(text->text);
    reading.textRepaired = reading.textRepaired || text->repaired;
  };
  device.hasSerialPort = record.hasSerialPort != 0;
  take(readText(record.displayName, record.displayNameLength), device.name);
  take(readText(record.modelName, record.modelNameLength), device.modelName);
  if (device.hasSerialPort) {
    take(readText(record.serialPortDeviceName, record.serialPortDeviceNameLength),
         device.serialPortDeviceName);
  }
  device.videoIOSupport = record.videoIOSupport;
  // Support is a bit mask: a value of 3 sets both flags, a value of 1 only capture.
  device.supportsCapture = (record.videoIOSupport & deck_link_video_io::capture) != 0;
  device.supportsPlayback = (record.videoIOSupport & deck_link_video_io::playback) != 0;
  device.persistentId = record.persistentId;
  device.topologicalId = record.topologicalId;
  device.numberOfSubDevices = record.numberOfSubDevices;
  device.subDeviceIndex = record.subDeviceIndex;
  device.supportsInputFormatDetection = record.supportsInputFormatDetection != 0;
  device.supportsInternalKeying = record.supportsInternalKeying != 0;
  device.supportsExternalKeying = record.supportsExternalKeying != 0;
  device.supportsHdmiTimecode = record.supportsHdmiTimecode != 0;
  return reading;
}

// The count becomes 0 for a null array or a negative count, so the loop in the destructor and the
// cast to size_t in records() need no check of their own. The pointer is kept even then, so an
// array with a count of 0 is still freed.
DeckLinkDeviceList::DeckLinkDeviceList(DeckLinkDeviceInfo* records, std::int32_t count)
    : records_(records), count_(records != nullptr && count > 0 ? count : 0) {}

DeckLinkDeviceList::~DeckLinkDeviceList() {
  // Every text the library allocated is freed, read or not.
  for (const DeckLinkDeviceInfo& record : records()) {
    std::free(record.displayName);
    std::free(record.serialPortDeviceName);
    std::free(record.modelName);
  }
  // The array goes last, because the loop above reads the text pointers out of it. A null pointer
  // is fine for free.
  std::free(records_);
}

// The span points into the owned array and must not outlive the list.
std::span<const DeckLinkDeviceInfo> DeckLinkDeviceList::records() const {
  return {records_, static_cast<std::size_t>(count_)};
}

}  // namespace nrv::input
