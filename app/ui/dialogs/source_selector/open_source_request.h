#pragma once
// The call into the input side that opens a source: at most one of the three choices, or stop.
// The positions are those of the services' own lists at the moment of the call.
#include "input/camera/camera_device.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace nrv::ui {

struct OpenSourceRequest {
  bool stop = false;
  std::optional<std::int64_t> ndiPosition;
  std::optional<input::CameraID> camera;
  std::optional<std::int64_t> deckLinkPersistentId;

  friend bool operator==(const OpenSourceRequest&, const OpenSourceRequest&) = default;
};

using SourceOpener = std::function<void(const OpenSourceRequest& request)>;

}  // namespace nrv::ui
