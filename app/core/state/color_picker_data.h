// The colour-picker markers on the picture and the colour each one samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The markers by number (1 to 9), in the order they were first placed: the help panel lists
// them so, and a marker moved keeps its place.
using MarkerList = std::vector<std::pair<int, ColorPickerMarkerData>>;

inline constexpr int kFirstMarkerNumber = 1;
inline constexpr int kLastMarkerNumber = 9;

struct ColorPickerData {
  MarkerList markers;
  std::optional<int> selectedMarkerIndex;  // the number key held now

  bool operator==(const ColorPickerData&) const = default;
};

// The marker of that number, or null.
const ColorPickerMarkerData* findMarker(const ColorPickerData& data, int markerNumber);

// A copy with one marker added at the end or replaced in its place.
ColorPickerData withMarker(const ColorPickerData& present, int markerNumber,
                           const ColorPickerMarkerData& marker);
// A copy without that marker (the same data when there is none).
ColorPickerData withoutMarker(const ColorPickerData& present, int markerNumber);
ColorPickerData withSelectedMarker(const ColorPickerData& present, std::optional<int> markerNumber);

std::string toText(const PixelColor& color);  // "PixelColor(r: 1, g: 2, ...)"
std::string toText(const ColorPickerMarkerData& marker);
std::string toText(const ColorPickerData& data);

}  // namespace nrv::core
