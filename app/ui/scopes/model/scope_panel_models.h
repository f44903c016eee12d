#pragma once
// Everything a scope panel shows, gathered from the application's state into one record per
// panel, so that a panel repaints exactly when something it shows has changed.
#include "ui/scopes/model/waveform_scale.h"
#include "ui/scopes/painters/vectorscope_graticule_painter.h"

#include "core/state/color_picker_data.h"
#include "core/state/source_stats.h"
#include "core/state/ui_state.h"
#include "core/state/view_options.h"

namespace nrv::ui {

// The vectorscope zoom: 0.5 to 5 in steps of 0.25, 1.0 unzoomed.
inline constexpr double kVectorscopeMinimumScale = 0.5;
inline constexpr double kVectorscopeMaximumScale = 5.0;
inline constexpr int kVectorscopeScaleDivisions = 18;
inline constexpr double kVectorscopeDefaultScale = 1.0;

// What the layers over the scope textures read besides their own options.
struct ScopeLayerState {
  bool texturesInitialized = false;
  core::ViewOptions viewOptions;  // the reference overlay and its split
  bool showColorPicker = false;
  core::ColorPickerData colorPicker;

  friend bool operator==(const ScopeLayerState&, const ScopeLayerState&) = default;
};

ScopeLayerState scopeLayerState(const core::UIState& ui, const core::ViewOptions& options,
                                const core::ColorPickerData& colorPicker);

struct WaveformPanelModel {
  WaveformScaleOptions scale;  // the kind the panel shows and its scale settings
  ScopeLayerState layers;

  friend bool operator==(const WaveformPanelModel&, const WaveformPanelModel&) = default;
};

struct SquareScopeModel {
  core::SquareScopeTypes kind = core::SquareScopeTypes::vector;
  VectorscopeGraticuleOptions graticule;
  double vectorscopeScale = 1.0;  // the zoom of the vectorscope picture
  ScopeLayerState layers;

  friend bool operator==(const SquareScopeModel&, const SquareScopeModel&) = default;
};

SquareScopeModel squareScopeModel(const core::AppSettings& settings, const core::SourceStats& stats,
                                  const ScopeLayerState& layers);

// The zoom the vectorscope applies: the stored scale within the slider's range (a hand-edited
// config.json may hold anything; 0 or less would leave no picture, or a mirrored one).
double vectorscopeZoom(double storedScale);

}  // namespace nrv::ui
