#pragma once
// What the user picked in the source selector, named by what identifies it rather than by a row
// position: the lists may change (a search, a device plugged in) between showing a row and
// opening its source, and the selector shows them in its own order.
#include "input/camera/camera_device.h"
#include "input/ndi/ndi_source.h"

#include <cstdint>
#include <string>
#include <variant>

namespace nrv::ui {

struct StopAllSources {
  friend bool operator==(const StopAllSources&, const StopAllSources&) = default;
};

struct NdiChoice {
  input::NdiSource source;  // matched by name and URL

  friend bool operator==(const NdiChoice&, const NdiChoice&) = default;
};

// A video mode of a camera: the device as listed (its position breaks ties between cameras of
// one name), the stream and media-type indexes within it, and the mode itself, which must still
// be there when the camera opens.
struct CameraChoice {
  std::string deviceName;
  std::int64_t listedPosition = 0;
  std::int64_t streamIndex = 0;
  std::int64_t mediaTypeIndex = 0;
  input::MediaType mediaType;

  friend bool operator==(const CameraChoice&, const CameraChoice&) = default;
};

struct DeckLinkChoice {
  std::int64_t persistentId = 0;

  friend bool operator==(const DeckLinkChoice&, const DeckLinkChoice&) = default;
};

using SourceChoice = std::variant<StopAllSources, NdiChoice, CameraChoice, DeckLinkChoice>;

// For the log: "Stop", "NDI <name> (<url>)", "Camera <name> <mode>", "DeckLink <id>".
std::string toText(const SourceChoice& choice);

}  // namespace nrv::ui
