#pragma once
// The colour filter's preset matrices, in the order the menu lists them.
#include "core/settings/app_settings.h"

#include <string>
#include <vector>

namespace nrv::ui {

struct ColourFilterPreset {
  std::string name;
  core::ColorMatrix matrix;  // rows R', G', B', A'; columns R, G, B, A and the offset (0..255)
};

const std::vector<ColourFilterPreset>& colourFilterPresets();

}  // namespace nrv::ui
