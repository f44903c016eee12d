// A change of the focus-peaking parameters for the capture workers. A field that is not
// set is unchanged.
#pragma once

#include <optional>

#include "core/settings/peaking_color.h"
#include "core/settings/settings_enums.h"

namespace nrv::core {

struct PeakingUpdate {
  std::optional<bool> enabled;
  std::optional<double> threshold;
  std::optional<ColorF> color;
  std::optional<nrv_rocl_edge_detection_method_e> edgeDetectionMethod;
  std::optional<double> gain;

  bool operator==(const PeakingUpdate&) const = default;
};

}  // namespace nrv::core
