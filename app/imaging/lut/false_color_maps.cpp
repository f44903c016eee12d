/*
 * Holds the built-in false-colour maps as tables built on first use and returned by reference for
 * the life of the program. The preset table copies the default map as its first entry, which is
 * also the fallback for a bad index.
 */
#include "imaging/lut/false_color_maps.h"

namespace nrv::imaging {
namespace {

// Splits 0xRRGGBB into opaque channels: 0x128598 gives 0x12, 0x85, 0x98 and alpha 255.
FalseColorStop stop(float level, std::uint32_t rgb) {
  return FalseColorStop{level, static_cast<std::uint8_t>(rgb >> 16),
                        static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
}

}  // namespace

const std::vector<FalseColorStop>& defaultFalseColorStops() {
  static const std::vector<FalseColorStop> stops = {
      stop(-9, 0x2B0E2B), stop(0, 0x502751),   stop(2, 0x096596),  stop(8, 0x128598),
      stop(15, 0x42A3A9), stop(24, 0x858585),  stop(43, 0x62B946), stop(47, 0x9F9F9F),
      stop(54, 0xECB5BC), stop(58, 0xD1D1D1),  stop(77, 0xF0E78C), stop(84, 0xFFFF01),
      stop(93, 0xFF8B00), stop(100, 0xFF0000), stop(102, 0x800000)};
  return stops;
}

const std::vector<FalseColorPreset>& falseColorPresets() {
  // Presets are chosen by position, so reordering the entries changes what a stored index selects.
  static const std::vector<FalseColorPreset> presets = {
      {"Default", defaultFalseColorStops()},
      {"Clipping as Red", {stop(100, 0xFF0000)}},
      // Skin sits between about 50 and 70 IRE; above it the picture is left alone.
      {"Skin Tones", {stop(50, 0x096596), stop(58, 0x46B97D), FalseColorStop{66, 0, 0, 0, 0}}},
  };
  return presets;
}

const FalseColorPreset& falseColorPreset(int index) {
  const auto& presets = falseColorPresets();
  // With three presets, both -1 and 3 give "Default".
  if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) return presets.front();
  return presets[static_cast<std::size_t>(index)];
}

}  // namespace nrv::imaging
