#pragma once
// The logical layout of a waveform panel: a 30-unit header above a 600 x 276 scope canvas in
// which the 580 x 256 scope texture sits 10 from the top and 22 from the left while the scale
// labels are on (10 when they are off). One canvas unit is one 8-bit code value vertically.
#include <QRectF>

namespace nrv::ui {

inline constexpr double kWaveformCanvasWidth = 600.0;
inline constexpr double kWaveformCanvasHeight = 276.0;
inline constexpr double kWaveformHeaderHeight = 30.0;
inline constexpr double kWaveformPanelHeight = kWaveformHeaderHeight + kWaveformCanvasHeight;
inline constexpr double kWaveformTextureWidth = 580.0;
inline constexpr double kWaveformTextureHeight = 256.0;
inline constexpr double kWaveformTextureTop = 10.0;
inline constexpr double kWaveformInset = 10.0;
inline constexpr double kWaveformLabelledInset = 22.0;

constexpr double waveformTextureLeft(bool labelsEnabled) {
  return labelsEnabled ? kWaveformLabelledInset : kWaveformInset;
}

inline QRectF waveformTextureRect(bool labelsEnabled) {
  return {waveformTextureLeft(labelsEnabled), kWaveformTextureTop, kWaveformTextureWidth,
          kWaveformTextureHeight};
}

}  // namespace nrv::ui
