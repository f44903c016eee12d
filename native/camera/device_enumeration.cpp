#include "device_enumeration.h"

#include <optional>

#include "camera_log.h"
#include "video_format_table.h"

namespace nrv::native {
namespace {

using com::ComPtr;
using com::HRESULT;
using L = LogLevel;

constexpr std::string_view kWhere = " in NRV_Cam_VideoCaptureManager::enumerate_devices";

std::string enumerationLine(std::string_view what) { return std::string(what).append(kWhere); }

// Takes over the framework's array: every reference in it, and the array itself.
std::vector<ComPtr<mf::IMFActivate>> adoptActivations(mf::IMFActivate** array, mf::UINT32 count) {
  std::vector<ComPtr<mf::IMFActivate>> activations;
  activations.reserve(count);
  for (mf::UINT32 i = 0; i < count; ++i) {
    activations.push_back(ComPtr<mf::IMFActivate>::attach(array[i]));
  }
  com::CoTaskMemFree(array);
  return activations;
}

std::optional<std::u16string> friendlyName(mf::IMFActivate& activation) {
  char16_t* name = nullptr;
  mf::UINT32 length = 0;
  const HRESULT result =
      activation.GetAllocatedString(mf::MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME, &name, &length);
  if (com::failed(result)) {
    logCamera(L::error,
              withResult(enumerationLine("Failed to get device name") + ": [{}] {}", result));
    return std::nullopt;
  }
  std::u16string copy(name, length);
  com::CoTaskMemFree(name);
  return copy;
}

// Reads stream after stream until the reader has no more; a stream whose types cannot all be
// read keeps those read before, and ends the reading.
void readStreams(mf::IMFSourceReader& reader, DeviceDescription& description) {
  for (mf::DWORD stream = 0;; ++stream) {
    std::vector<VideoMediaType> types;
    for (mf::DWORD index = 0;; ++index) {
      ComPtr<mf::IMFMediaType> type;
      const HRESULT result = reader.GetNativeMediaType(stream, index, type.put());
      if (result == mf::MF_E_NO_MORE_TYPES) break;
      if (result == mf::MF_E_INVALIDSTREAMNUMBER) return;
      VideoMediaType read{};
      const HRESULT converted = com::failed(result) ? result : readVideoMediaType(*type, read);
      if (com::failed(converted)) {
        if (com::succeeded(result)) {
          logCamera(
              L::error,
              withResult(enumerationLine("Failed to get video source") + ": [{}] {}", converted));
        }
        description.mediaTypesByStream[stream] = std::move(types);
        return;
      }
      types.push_back(read);
    }
    description.mediaTypesByStream[stream] = std::move(types);
  }
}

ComPtr<mf::IMFSourceReader> openEnumerationReader(mf::IMFMediaSource& source) {
  ComPtr<mf::IMFAttributes> attributes;
  HRESULT result = mf::MFCreateAttributes(attributes.put(), 1);
  if (com::failed(result)) {
    logCamera(
        L::error,
        withResult(enumerationLine("Failed to create reader attributes") + ": [{}] {}", result));
    return nullptr;
  }
  result = attributes->SetUINT32(mf::MF_READWRITE_DISABLE_CONVERTERS, 1);
  if (com::failed(result)) {
    logCamera(L::error,
              withResult(enumerationLine("Failed to set reader attribute") + ": [{}] {}", result));
    return nullptr;
  }
  ComPtr<mf::IMFSourceReader> reader;
  result = mf::MFCreateSourceReaderFromMediaSource(&source, attributes.get(), reader.put());
  if (com::failed(result)) {
    logCamera(L::error,
              withResult(enumerationLine("Failed to create source reader") + ": [{}] {}", result));
    return nullptr;
  }
  return reader;
}

void shutDown(mf::IMFActivate& activation) {
  const HRESULT result = activation.ShutdownObject();
  if (com::failed(result)) logCamera(L::error, failureLine("Failed to shutdown object", result));
}

// One device, or none when it cannot be read (the reason is logged).
std::optional<DeviceEntry> readDevice(const ComPtr<mf::IMFActivate>& activation,
                                      std::recursive_mutex& deviceLock) {
  std::optional<std::u16string> name = friendlyName(*activation);
  if (!name) return std::nullopt;
  DeviceEntry entry{DeviceDescription{std::move(*name), {}}, activation};
  std::lock_guard lock(deviceLock);
  ComPtr<mf::IMFMediaSource> source;
  const HRESULT result = activation->ActivateObject(mf::IMFMediaSource::iid, source.putVoid());
  if (com::failed(result)) {
    logCamera(L::warning,
              withResult(enumerationLine("Failed to activate media source") + ": [{}] {}", result));
    return std::nullopt;
  }
  ComPtr<mf::IMFSourceReader> reader = openEnumerationReader(*source);
  if (!reader) {
    shutDown(*activation);
    return std::nullopt;
  }
  readStreams(*reader, entry.description);
  reader.reset();
  source.reset();
  // Capture activates the device again when it needs it.
  shutDown(*activation);
  return entry;
}

}  // namespace

void clearDeviceEntry(DeviceEntry& entry) {
  if (entry.activation) shutDown(*entry.activation);
  entry.activation.reset();
}

HRESULT readVideoMediaType(mf::IMFMediaType& type, VideoMediaType& out) {
  constexpr std::string_view kWhereType = " in NRV_Cam_VideoCaptureManager::getVideoSource";
  const auto line = [&](std::string_view what) { return std::string(what).append(kWhereType); };
  mf::Guid major;
  if (com::failed(type.GetGUID(mf::MF_MT_MAJOR_TYPE, &major)) || major != mf::MFMediaType_Video) {
    logCamera(L::error, line("Major type is not video"));
    return mf::MF_E_INVALIDMEDIATYPE;
  }
  mf::Guid subtype;
  HRESULT result = type.GetGUID(mf::MF_MT_SUBTYPE, &subtype);
  if (com::failed(result)) {
    logCamera(L::error, withResult(line("Failed to get subtype") + ": [{}] {}", result));
    return result;
  }
  const std::optional<nrv_cam_video_format_e> format = videoFormatForSubtype(subtype);
  if (!format) {
    logCamera(L::error, line("Unknown video subtype"));
    return mf::MF_E_UNSUPPORTED_FORMAT;
  }
  mf::UINT64 size = 0, rate = 0;
  result = type.GetUINT64(mf::MF_MT_FRAME_SIZE, &size);
  if (com::failed(result)) {
    logCamera(L::error, withResult(line("Failed to get frame size") + ": [{}] {}", result));
    return result;
  }
  result = type.GetUINT64(mf::MF_MT_FRAME_RATE, &rate);
  if (com::failed(result)) {
    logCamera(L::error, withResult(line("Failed to get frame rate") + ": [{}] {}", result));
    return result;
  }
  out = VideoMediaType{*format, static_cast<std::uint32_t>(size >> 32),
                       static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(rate >> 32),
                       static_cast<std::uint32_t>(rate)};
  return com::S_OK;
}

HRESULT enumerateCaptureDevices(std::vector<DeviceEntry>& devices,
                                std::recursive_mutex& deviceLock) {
  ComPtr<mf::IMFAttributes> attributes;
  HRESULT result = mf::MFCreateAttributes(attributes.put(), 1);
  if (com::failed(result)) {
    logCamera(L::error, failureLine(enumerationLine("Failed to create attributes"), result));
    return result;
  }
  result = attributes->SetGUID(mf::MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE,
                               mf::MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID);
  if (com::failed(result)) {
    logCamera(L::error, failureLine(enumerationLine("Failed to set source type"), result));
    return result;
  }
  mf::IMFActivate** array = nullptr;
  mf::UINT32 count = 0;
  result = mf::MFEnumDeviceSources(attributes.get(), &array, &count);
  if (com::failed(result)) {
    logCamera(L::error, failureLine(enumerationLine("Failed to enumerate devices"), result));
    return result;
  }
  const std::vector<ComPtr<mf::IMFActivate>> activations = adoptActivations(array, count);

  for (DeviceEntry& old : devices) clearDeviceEntry(old);
  devices.clear();
  devices.reserve(activations.size());
  for (const ComPtr<mf::IMFActivate>& activation : activations) {
    if (std::optional<DeviceEntry> entry = readDevice(activation, deviceLock)) {
      devices.push_back(std::move(*entry));
    }
  }
  return com::S_OK;
}

}  // namespace nrv::native
