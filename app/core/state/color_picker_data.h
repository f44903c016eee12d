// The colour-picker markers on the picture and the colour each one samples.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/state/geometry.h"

namespace nrv::core {

// One sample of the renderer's pixel read-back: the RGBA bytes and the Y'CbCr bytes.
struct PixelColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  std::uint8_t y = 0;
  std::uint8_t u = 0;
  std::uint8_t v = 0;

  bool operator==(const PixelColor&) const = default;
};

struct ColorPickerMarkerData {
  PixelColor data;
  PointF pos;  // relative to the picture area, 0 to 1

  bool operator==(const ColorPickerMarkerData&) const = default;
};

struct ColorPickerData {
  std::map<int, ColorPickerMarkerData> markers;  // marker number 1 to 9
  std::optional<int> selectedMarkerIndex;

  bool operator==(const ColorPickerData&) const = default;
};

// A copy with one marker added or replaced.
ColorPickerData withMarker(const ColorPickerData& present, int markerNumber,
                           const ColorPickerMarkerData& marker);

std::string toText(const PixelColor& color);  // "PixelColor(r: 1, g: 2, ...)"
std::string toText(const ColorPickerMarkerData& marker);
std::string toText(const ColorPickerData& data);

}  // namespace nrv::core
