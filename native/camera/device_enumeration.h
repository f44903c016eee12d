#pragma once
// Listing the capture devices: each device's friendly name and, per stream, its native media
// types, read through a source reader on the activated device.

#include <mutex>
#include <vector>

#include "device_description.h"
#include "nrv_mf/mf_api.h"

namespace nrv::native {

struct DeviceEntry {
  DeviceDescription description;
  com::ComPtr<mf::IMFActivate> activation;
};

// Shuts the entry's device down and releases it (a failure is logged).
void clearDeviceEntry(DeviceEntry& entry);

// One native media type as the library hands it out; the failure result otherwise, logged.
com::HRESULT readVideoMediaType(mf::IMFMediaType& type, VideoMediaType& out);

// Lists the devices the framework offers into `devices` (which it replaces, clearing each old
// entry). `deviceLock` is held while one device's media source is in use. Returns a framework
// failure of the enumeration itself, logged; a device that cannot be read is left out.
com::HRESULT enumerateCaptureDevices(std::vector<DeviceEntry>& devices,
                                     std::recursive_mutex& deviceLock);

}  // namespace nrv::native
