#pragma once
// The display modes that the simulated driver offers: SD, HD, 2K and UHD at the standard rates.

#include <cstdint>
#include <span>
#include <string_view>

#include "nrv_decklink_api/decklink_codes.h"

namespace nrv::sim::decklink {

struct DisplayModeInfo {
  nrv::decklink::DisplayMode code;
  std::string_view name;
  std::int32_t width;
  std::int32_t height;
  std::int64_t frameDuration;
  std::int64_t timeScale;  // frames per second = timeScale / frameDuration
  nrv::decklink::FieldDominance fieldDominance;
};

std::span<const DisplayModeInfo> displayModes();

// The mode with this code, or null.
const DisplayModeInfo* findDisplayMode(nrv::decklink::DisplayMode code);

}  // namespace nrv::sim::decklink
