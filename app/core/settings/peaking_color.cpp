/*
 * Packs colour channels into one 32-bit number and derives the settings' byte order from it, so
 * both forms round alike.
 */
#include "core/settings/peaking_color.h"

#include <algorithm>
#include <cmath>

namespace nrv::core {
namespace {

std::uint32_t channelByte(double channel) {
  // NaN is caught first, as std::clamp would let it through to an undefined integer conversion.
  const double clamped = std::isnan(channel) ? 0.0 : std::clamp(channel, 0.0, 1.0);
  return static_cast<std::uint32_t>(
      std::round(clamped * 255.0));  // std::round: halves away from zero
}

}  // namespace

std::uint32_t colorToArgb32(const ColorF& color) {
  return channelByte(color.alpha) << 24 | channelByte(color.red) << 16 |
         channelByte(color.green) << 8 | channelByte(color.blue);
}

RgbaBytes rgbaBytesFromColor(const ColorF& color) {
  const std::uint32_t argb = colorToArgb32(color);
  // Each cast keeps the low byte: 0xFF00FF00 gives {0, 255, 0, 255}.
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
          static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

}  // namespace nrv::core
