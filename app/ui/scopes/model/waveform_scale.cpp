#include "ui/scopes/model/waveform_scale.h"

#include "ui/scopes/model/scope_kinds.h"

namespace nrv::ui {

using core::ScopeTypes;
using core::WFScaleTypes;

namespace {

struct ScaleSpec {
  int intervals;   // n
  int top;         // t, in percent
  int bottom;      // b, in percent
  int labelEvery;  // K: a label on every K-th line, counted from the bottom
};

ScaleSpec scaleSpec(ScopeTypes kind, WFScaleTypes scaleType) {
  const bool bits = scaleType == WFScaleTypes::bits;
  switch (kind) {
    case ScopeTypes::yuvParade:
      return bits ? ScaleSpec{8, 50, -50, 1} : ScaleSpec{10, 50, -50, 1};
    case ScopeTypes::rgbBlackLevel:
      return bits ? ScaleSpec{19, 15, 0, 3} : ScaleSpec{15, 15, 0, 3};
    case ScopeTypes::luma:
    case ScopeTypes::rgbOverlayed:
    case ScopeTypes::rgbParade:
      break;
  }
  return bits ? ScaleSpec{8, 100, 0, 2} : ScaleSpec{10, 100, 0, 2};
}

// Luma and the YUV parade are studio-range signals: in percent, 0 % and 100 % sit on codes 16
// and 235, not on the edges of the texture.
bool usesVideoRange(ScopeTypes kind, WFScaleTypes scaleType) {
  return scaleType == WFScaleTypes::percentage &&
         (kind == ScopeTypes::luma || kind == ScopeTypes::yuvParade);
}

int labelValue(const ScaleSpec& spec, WFScaleTypes scaleType, int line) {
  const double t = spec.top;
  const double range = spec.top - spec.bottom;
  const double n = spec.intervals;
  // Truncated towards zero, as the scale tables give them.
  if (scaleType == WFScaleTypes::bits) {
    return static_cast<int>(2.56 * t - line * 2.56 * range / n);
  }
  return static_cast<int>(t - line * range / n);
}

}  // namespace

WaveformScaleOptions waveformScaleOptions(const core::AppSettings& settings, int panelIndex) {
  WaveformScaleOptions options;
  options.kind = settings.scopeLayout.at(static_cast<std::size_t>(panelIndex));
  const std::size_t kindIndex = core::enumIndex(options.kind);
  options.scaleType = settings.scaleTypes.at(kindIndex);
  options.linesEnabled = settings.linesEnabled.at(kindIndex);
  options.labelsEnabled = settings.scaleEnabled.at(kindIndex);
  return options;
}

WaveformScale waveformScale(ScopeTypes kind, WFScaleTypes scaleType) {
  const ScaleSpec spec = scaleSpec(kind, scaleType);
  const bool videoRange = usesVideoRange(kind, scaleType);
  WaveformScale scale;
  scale.marksFullCodeRange = videoRange;
  scale.parade = isParadeLayout(kind);
  for (int i = 0; i <= spec.intervals; ++i) {
    WaveformScaleLine line;
    line.u = 256.0 * i / spec.intervals;
    if (videoRange) {
      line.u = line.u * 219.0 / 255.0 + 19.0;
    }
    if ((spec.intervals - i) % spec.labelEvery == 0) {
      line.label = QString::number(labelValue(spec, scaleType, i));
    }
    scale.lines.push_back(line);
  }
  return scale;
}

}  // namespace nrv::ui
