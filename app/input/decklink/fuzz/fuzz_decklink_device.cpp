// The device list as the DeckLink library hands it over: an array of records whose texts are
// zero-terminated and allocated with calloc, the whole owned by the reader from then on. The
// input gives one record after another (RecordHeader, little-endian, then the bytes of its
// three texts). Each record is read as the DeckLink service reads it, and the list is freed by
// its owner, so a leaked or twice-freed text is caught as well as a read past one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/log/app_errors.h"
#include "input/decklink/decklink_device.h"

using namespace nrv::input;

namespace {

struct RecordHeader {
  std::int32_t lengths[3];    // displayName, serialPortDeviceName, modelName as the record says
  std::uint8_t textBytes[3];  // bytes of each text that follow; 255 for a null text
  std::uint8_t padding;
  std::int64_t videoIOSupport;
  std::int64_t persistentId;
  std::int64_t topologicalId;
  std::int64_t numberOfSubDevices;
  std::int64_t subDeviceIndex;
  std::int64_t maximumAudioChannels;
  std::int64_t duplexMode;
  std::int64_t deviceInterface;
  std::int32_t flags[5];
  std::int32_t padding2;
};
static_assert(sizeof(RecordHeader) == 104);

constexpr std::size_t kMaxRecords = 8;

// A text as the library allocates it: its bytes and a zero, with calloc.
char* allocateText(const std::uint8_t*& at, const std::uint8_t* end, std::uint8_t count) {
  if (count == 255) return nullptr;
  const std::size_t n = std::min<std::size_t>(count, static_cast<std::size_t>(end - at));
  char* text = static_cast<char*>(std::calloc(n + 1, 1));
  std::memcpy(text, at, n);
  at += n;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* at = data;
  const std::uint8_t* end = data + size;
  const std::size_t count = std::min(kMaxRecords, size / sizeof(RecordHeader));
  auto* records = static_cast<DeckLinkDeviceInfo*>(
      std::calloc(std::max<std::size_t>(count, 1), sizeof(DeckLinkDeviceInfo)));
  std::size_t filled = 0;
  for (; filled < count && static_cast<std::size_t>(end - at) >= sizeof(RecordHeader); ++filled) {
    RecordHeader h;
    std::memcpy(&h, at, sizeof h);
    at += sizeof h;
    DeckLinkDeviceInfo& r = records[filled];
    r.displayName = allocateText(at, end, h.textBytes[0]);
    r.serialPortDeviceName = allocateText(at, end, h.textBytes[1]);
    r.modelName = allocateText(at, end, h.textBytes[2]);
    r.displayNameLength = h.lengths[0];
    r.serialPortDeviceNameLength = h.lengths[1];
    r.modelNameLength = h.lengths[2];
    r.videoIOSupport = h.videoIOSupport;
    r.persistentId = h.persistentId;
    r.topologicalId = h.topologicalId;
    r.numberOfSubDevices = h.numberOfSubDevices;
    r.subDeviceIndex = h.subDeviceIndex;
    r.maximumAudioChannels = h.maximumAudioChannels;
    r.duplexMode = h.duplexMode;
    r.deviceInterface = h.deviceInterface;
    r.hasSerialPort = h.flags[0];
    r.supportsInputFormatDetection = h.flags[1];
    r.supportsInternalKeying = h.flags[2];
    r.supportsExternalKeying = h.flags[3];
    r.supportsHdmiTimecode = h.flags[4];
  }
  const DeckLinkDeviceList list(records, static_cast<std::int32_t>(filled));
  try {
    for (const DeckLinkDeviceInfo& record : list.records()) {
      const DeckLinkDeviceReading reading = readDeckLinkDevice(record);
      const std::string text = toText(DeckLinkSource{reading.device});
      const std::string json = toJson(reading.device).dump();  // throws on a text that is not UTF-8
    }
  } catch (const nrv::core::ArgumentError&) {
    // An interface or duplex code the library does not list: the strict parse refuses it.
  }
  return 0;
}
