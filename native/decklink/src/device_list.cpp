// enumerate: one record per listed device, handed out as one calloc block.

#include <cstdlib>
#include <cstring>
#include <optional>

#include "capture.h"
#include "failure_line.h"
#include "nrv_com/bstr.h"
#include "nrv_text/utf_text.h"

namespace nrv::native::decklink {

using com::E_ABORT;
using com::E_POINTER;
using com::S_OK;

namespace {

// A record being built; frees its texts unless it is handed out.
class OwnedDeviceInfo {
 public:
  OwnedDeviceInfo() = default;
  // Empties the source, so the texts keep one owner when records move, for instance as the vector
  // in enumerate grows.
  OwnedDeviceInfo(OwnedDeviceInfo&& other) noexcept : info_(other.info_) { other.info_ = {}; }
  OwnedDeviceInfo(const OwnedDeviceInfo&) = delete;
  OwnedDeviceInfo& operator=(const OwnedDeviceInfo&) = delete;
  ~OwnedDeviceInfo() {
    std::free(info_.displayName);
    std::free(info_.serialPortDeviceName);
    std::free(info_.modelName);
  }

  DeckLinkDeviceInfo& info() { return info_; }
  // Hands the texts over to the receiver: info_ is emptied, so the destructor has nothing left to
  // free.
  DeckLinkDeviceInfo release() {
    DeckLinkDeviceInfo released = info_;
    info_ = {};
    return released;
  }

 private:
  DeckLinkDeviceInfo info_{};
};

// A text converted from the API's UTF-16, in a calloc block of length + 1 bytes.
void storeText(const com::UniqueBstr& source, char*& text, std::int32_t& length) {
  // The zero fill of calloc provides the closing null, and length counts UTF-8 bytes without it.
  // The single UTF-16 unit of "é" becomes 2 bytes, so the block has 3 and length is 2.
  const std::string converted = text::utf16ToUtf8(source.view());
  char* copy = static_cast<char*>(std::calloc(converted.size() + 1, 1));
  // Without memory the text stays as it was, null in a fresh record, and the device is still
  // listed.
  if (copy == nullptr) return;
  std::memcpy(copy, converted.data(), converted.size());
  std::free(text);
  text = copy;
  length = static_cast<std::int32_t>(converted.size());
}

// The getter is passed as a member pointer, so both names share this path. A name that can't be
// read isn't logged and stays null.
void readName(api::IDeckLink& device, HRESULT (api::IDeckLink::*getter)(api::BSTR*), char*& text,
              std::int32_t& length) {
  com::UniqueBstr name;
  if (com::succeeded((device.*getter)(name.put())) && name.get() != nullptr)
    storeText(name, text, length);
}

// Reads the attributes in their fixed order into the record; false after the first failed
// read (other than the duplex mode), which has been logged.
bool readAttributes(api::IDeckLinkProfileAttributes& attributes, DeckLinkDeviceInfo& info) {
  using Id = api::AttributeId;
  // A device that cannot tell its duplex mode is still listed, with the mode 0.
  std::int64_t duplex = 0;
  if (com::succeeded(attributes.GetInt(Id::duplex, &duplex))) {
    info.duplexMode = duplex;
    if (duplex == static_cast<std::int64_t>(api::DuplexMode::inactive)) {
      logLine("Sub-device has no active connectors for current profile.", LogLevel::info);
    }
  }
  const auto readInt = [&](Id id, std::int64_t& target) {
    const HRESULT result = attributes.GetInt(id, &target);
    if (com::failed(result)) logFailure(result, LogLevel::error);
    return com::succeeded(result);
  };
  // GetFlag writes a bool while the record holds 32-bit fields, hence the detour over value and
  // the stored 1 or 0.
  const auto readFlag = [&](Id id, std::int32_t& target) {
    bool value = false;
    const HRESULT result = attributes.GetFlag(id, &value);
    if (com::failed(result)) {
      logFailure(result, LogLevel::error);
      return false;
    }
    target = value ? 1 : 0;
    return true;
  };
  // The chain stops at the first failed read, so one failure writes one log line, and
  // describeDevice then gives no record for the device.
  if (!readInt(Id::videoIoSupport, info.videoIOSupport) ||
      !readInt(Id::deviceInterface, info.deviceInterface) ||
      !readInt(Id::persistentId, info.persistentId) ||
      !readInt(Id::topologicalId, info.topologicalId) ||
      !readInt(Id::numberOfSubDevices, info.numberOfSubDevices)) {
    return false;
  }
  // For a device that reports 0 sub-devices the index isn't asked for and stays 0.
  if (info.numberOfSubDevices != 0 && !readInt(Id::subDeviceIndex, info.subDeviceIndex))
    return false;
  if (!readFlag(Id::hasSerialPort, info.hasSerialPort)) return false;
  if (info.hasSerialPort != 0) {
    com::UniqueBstr name;
    const HRESULT result = attributes.GetString(Id::serialPortDeviceName, name.put());
    if (com::failed(result)) {
      logFailure(result, LogLevel::error);
      return false;
    }
    if (name.get() != nullptr)
      storeText(name, info.serialPortDeviceName, info.serialPortDeviceNameLength);
  }
  return readInt(Id::maximumAudioChannels, info.maximumAudioChannels) &&
         readFlag(Id::supportsInputFormatDetection, info.supportsInputFormatDetection) &&
         readFlag(Id::supportsInternalKeying, info.supportsInternalKeying) &&
         readFlag(Id::supportsExternalKeying, info.supportsExternalKeying) &&
         readFlag(Id::supportsHdmiTimecode, info.supportsHdmiTimecode);
}

// Answers nothing when the attributes can't be read; the destructor of record then frees the names
// already stored.
std::optional<OwnedDeviceInfo> describeDevice(api::IDeckLink& device) {
  OwnedDeviceInfo record;
  DeckLinkDeviceInfo& info = record.info();
  readName(device, &api::IDeckLink::GetDisplayName, info.displayName, info.displayNameLength);
  readName(device, &api::IDeckLink::GetModelName, info.modelName, info.modelNameLength);

  com::ComPtr<api::IDeckLinkProfileAttributes> attributes;
  const HRESULT queried =
      device.QueryInterface(api::IDeckLinkProfileAttributes::iid, attributes.putVoid());
  if (com::failed(queried) || !attributes) {
    logFailure(com::failed(queried) ? queried : E_POINTER, LogLevel::error);
    return std::nullopt;
  }
  if (!readAttributes(*attributes, info)) return std::nullopt;
  return record;
}

}  // namespace

HRESULT Capture::enumerate(std::int32_t* count, DeckLinkDeviceInfo** devices) {
  std::lock_guard lock(mutex_);
  if (!initialized_) {
    logLine("Capture Object not m_initialized! [enumerate]", LogLevel::error);
    return E_ABORT;
  }
  if (count == nullptr || devices == nullptr) {
    logFailure(E_POINTER, LogLevel::error);
    return E_POINTER;
  }
  // A running capture keeps its device, since selectedDevice_ and input_ hold their own
  // references.
  devices_.clear();
  // The iterator walks the devices once, so each enumerate needs a fresh one, which
  // initializeLocked creates. COM isn't started a second time, and passing isVerbose() keeps the
  // log setting.
  if (const HRESULT started = initializeLocked(isVerbose()); com::failed(started)) {
    logFailure(started, LogLevel::error);
    return started;
  }

  std::vector<OwnedDeviceInfo> records;
  for (;;) {
    com::ComPtr<api::IDeckLink> device;
    // An answer other than S_OK ends the walk, and the records gathered so far are handed out.
    if (iterator_->Next(device.put()) != S_OK) break;
    if (!device) {
      logFailure(E_POINTER, LogLevel::error);
      break;
    }
    // Kept even when its record fails below, so devices_ can hold more devices than the caller is
    // told of.
    devices_.push_back(device);
    if (auto record = describeDevice(*device)) records.push_back(std::move(*record));
  }

  auto* block =
      static_cast<DeckLinkDeviceInfo*>(std::calloc(records.size(), sizeof(DeckLinkDeviceInfo)));
  // With no records calloc may answer null or a block of size 0, so null is an error only when
  // there is something to store.
  if (block == nullptr && !records.empty()) {
    logFailure(com::E_OUTOFMEMORY, LogLevel::error);
    return com::E_OUTOFMEMORY;
  }
  // The texts change owner only now that the block exists; on the failure above the records still
  // free them.
  for (std::size_t i = 0; i < records.size(); ++i) block[i] = records[i].release();
  *count = static_cast<std::int32_t>(records.size());
  *devices = block;
  return S_OK;
}

}  // namespace nrv::native::decklink
