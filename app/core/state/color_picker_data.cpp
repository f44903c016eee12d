#include "core/state/color_picker_data.h"

#include "core/settings/record_text.h"

namespace nrv::core {

ColorPickerData withMarker(const ColorPickerData& present, int markerNumber,
                           const ColorPickerMarkerData& marker) {
  ColorPickerData next = present;
  next.markers[markerNumber] = marker;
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
      .field("markers", data.markers)
      .field("selectedMarkerIndex", data.selectedMarkerIndex)
      .str();
}

}  // namespace nrv::core
