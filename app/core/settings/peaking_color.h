// Colours with channels 0.0 to 1.0 and their 8-bit forms. colorToArgb32 is the one
// conversion that the peaking setting and the vectorscope painters share.
#pragma once

#include <cstdint>

#include "core/settings/app_settings.h"

namespace nrv::core {

struct ColorF {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
  double alpha = 1.0;

  bool operator==(const ColorF&) const = default;
};

// Each channel times 255, rounded half away from zero, packed as 0xAARRGGBB. A channel
// outside 0 to 1 (or NaN, read as 0) is clamped first, so it cannot wrap into another colour.
std::uint32_t colorToArgb32(const ColorF& color);

// [red, green, blue, alpha] as AppSettings::peakingColor holds it.
RgbaBytes rgbaBytesFromColor(const ColorF& color);

}  // namespace nrv::core
