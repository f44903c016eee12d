/*
 * Treats a vector of number and marker pairs as a small map that keeps insertion order. The
 * editing functions leave their argument untouched and return a changed copy.
 */
#include "core/state/color_picker_data.h"

#include <algorithm>

#include "core/settings/record_text.h"

namespace nrv::core {

namespace {

// List is deduced as const or not, so findMarker gets a read-only iterator and withMarker one it
// can write through.
template <typename List>
auto positionOf(List& markers, int markerNumber) {
  return std::find_if(markers.begin(), markers.end(),
                      [markerNumber](const auto& entry) { return entry.first == markerNumber; });
}

// The text form prints the list as the map it stands for: "{2: ..., 1: ...}".
std::string markersText(const MarkerList& markers) {
  std::string text = "{";
  for (const auto& [number, marker] : markers) {
    // The text starts as "{", so a size above 1 means an entry is already there and needs a
    // separator.
    if (text.size() > 1) text += ", ";
    text += valueText(number) + ": " + toText(marker);
  }
  return text + "}";
}

}  // namespace

// The pointer leads into data.markers and is valid only until that vector changes or is destroyed.
const ColorPickerMarkerData* findMarker(const ColorPickerData& data, int markerNumber) {
  const auto found = positionOf(data.markers, markerNumber);
  return found == data.markers.end() ? nullptr : &found->second;
}

ColorPickerData withMarker(const ColorPickerData& present, int markerNumber,
                           const ColorPickerMarkerData& marker) {
  ColorPickerData next = present;
  // Searches the copy, since the iterator is written through below. With markers 2 and 1 present,
  // setting 2 keeps it first, while setting 3 appends it.
  const auto found = positionOf(next.markers, markerNumber);
  if (found == next.markers.end()) {
    next.markers.emplace_back(markerNumber, marker);
  } else {
    found->second = marker;
  }
  return next;
}

ColorPickerData withoutMarker(const ColorPickerData& present, int markerNumber) {
  ColorPickerData next = present;
  // Removal forgets the marker's place: placed again, it goes to the end. selectedMarkerIndex is
  // not touched.
  std::erase_if(next.markers,
                [markerNumber](const auto& entry) { return entry.first == markerNumber; });
  return next;
}

ColorPickerData withSelectedMarker(const ColorPickerData& present,
                                   std::optional<int> markerNumber) {
  ColorPickerData next = present;
  // The number is stored without looking for such a marker; nullopt clears the selection.
  next.selectedMarkerIndex = markerNumber;
  return next;
}

std::string toText(const PixelColor& c) {
  return RecordText("PixelColor")
      .field("r", c.r)
      .field("g", c.g)
      .field("b", c.b)
      .field("a", c.a)
      .field("y", c.y)
      .field("u", c.u)
      .field("v", c.v)
      .str();
}

std::string toText(const ColorPickerMarkerData& marker) {
  return RecordText("ColorPickerMarkerData")
      .field("data", marker.data)
      .field("pos", marker.pos)
      .str();
}

std::string toText(const ColorPickerData& data) {
  return RecordText("ColorPickerData")
      .field("markers", markersText(data.markers))
      .field("selectedMarkerIndex", data.selectedMarkerIndex)
      .str();
}

}  // namespace nrv::core
