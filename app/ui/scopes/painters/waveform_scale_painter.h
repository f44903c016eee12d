#pragma once
// The scale of a waveform panel on its 600 x 276 canvas: one line per scale step across the
// texture, the step labels left of it, and for parades the separators of the three sections.
#include "ui/scopes/model/waveform_scale.h"

class QPainter;

namespace nrv::ui {

class WaveformScalePainter {
 public:
  explicit WaveformScalePainter(WaveformScaleOptions options) : options_(options) {}

  const WaveformScaleOptions& options() const { return options_; }
  void paint(QPainter& painter) const;

 private:
  WaveformScaleOptions options_;
};

}  // namespace nrv::ui
