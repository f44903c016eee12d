#pragma once

#include <string>
#include <vector>

#include "nrv_renderer_opencl.h"

// The renderer's stop record compared field by field (it is a C struct without an operator).
inline bool operator==(const FalseColorStop& a, const FalseColorStop& b) {
  return a.level == b.level && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The built-in false-colour maps: the default map and the preset table, addressed by position.
namespace nrv::imaging {

struct FalseColorPreset {
  std::string name;
  std::vector<FalseColorStop> stops;
};

// The 15-stop default map, from -9 IRE (near black purple) to 102 IRE (dark red).
const std::vector<FalseColorStop>& defaultFalseColorStops();

// "Default", "Clipping as Red", "Skin Tones", in that order.
const std::vector<FalseColorPreset>& falseColorPresets();

// The preset at index; an index outside the table gives the first preset.
const FalseColorPreset& falseColorPreset(int index);

}  // namespace nrv::imaging
