#pragma once
// The three lists the source selector shows, copied out of the source services when it builds:
// the services replace their lists on other workers' news, and the selector orders its copies,
// never theirs.
#include "input/camera/camera_device.h"
#include "input/ndi/ndi_source.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nrv::ui {

// A DeckLink device as the selector lists it; the persistent ID names it when it is opened.
struct DeckLinkDeviceEntry {
  std::string name;  // "Unknown" when the device reports none
  std::string modelName;
  std::int64_t persistentId = 0;

  friend bool operator==(const DeckLinkDeviceEntry&, const DeckLinkDeviceEntry&) = default;
};

struct SourceLists {
  std::vector<input::NdiSource> ndi;
  std::vector<input::CameraSource> cameras;  // position = the camera service's device index
  std::vector<DeckLinkDeviceEntry> deckLink;

  friend bool operator==(const SourceLists&, const SourceLists&) = default;
};

}  // namespace nrv::ui
