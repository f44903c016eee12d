#pragma once
// Where the lines and labels of a waveform scale lie, for each scope kind and scale type.
// Pure numbers: the painter draws them and the tests check them against the scale tables.
#include "core/settings/app_settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace nrv::ui {

// What the scale painter of one panel reads from the settings.
struct WaveformScaleOptions {
  core::ScopeTypes kind = core::ScopeTypes::luma;
  core::WFScaleTypes scaleType = core::WFScaleTypes::percentage;
  bool linesEnabled = true;
  bool labelsEnabled = true;

  friend bool operator==(const WaveformScaleOptions&, const WaveformScaleOptions&) = default;
};

// The kind the panel shows, with that kind's scale settings (shared by panels of one kind).
WaveformScaleOptions waveformScaleOptions(const core::AppSettings& settings, int panelIndex);

struct WaveformScaleLine {
  double u = 0.0;                // scale position: 0 at the texture's top, 256 at its bottom
  std::optional<QString> label;  // only on the lines that carry one

  friend bool operator==(const WaveformScaleLine&, const WaveformScaleLine&) = default;
};

struct WaveformScale {
  std::vector<WaveformScaleLine> lines;  // top to bottom
  // Luma and YUV in percent also mark the full code range (0 and 255) in a fainter paint.
  bool marksFullCodeRange = false;
  bool parade = false;
};

WaveformScale waveformScale(core::ScopeTypes kind, core::WFScaleTypes scaleType);

}  // namespace nrv::ui
