/*
 * Copies the parts of the application state that a panel draws into comparable records. The shared
 * layer state is built first and then passed into the square scope's model, which adds the
 * graticule choices and the limited zoom.
 */
#include "ui/scopes/model/scope_panel_models.h"

#include "ui/scopes/model/vectorscope_colour_standard.h"

#include <algorithm>
#include <cmath>

namespace nrv::ui {

ScopeLayerState scopeLayerState(const core::UIState& ui, const core::ViewOptions& options,
                                const core::ColorPickerData& colorPicker) {
  return {ui.texturesInitialized, options, ui.showColorPicker, colorPicker};
}

SquareScopeModel squareScopeModel(const core::AppSettings& settings, const core::SourceStats& stats,
                                  const ScopeLayerState& layers) {
  SquareScopeModel model;
  model.kind = settings.squareScopeType;
  // Only the resolved standard is stored, not the source statistics, so other changes in the
  // statistics leave the model equal and cause no repaint.
  model.graticule = {vectorscopeColourStandard(settings, stats), settings.coloredVectorscopeBoxes,
                     settings.showSMPTEVectorscopeBoxes};
  model.vectorscopeScale = vectorscopeZoom(settings.vScopeScale);
  model.layers = layers;
  return model;
}

double vectorscopeZoom(double storedScale) {
  // NaN would pass through std::clamp unchanged, and an infinity would end at a limit; both get
  // the default instead. Finite values are clamped: 7.0 becomes 5.0 and 0 becomes 0.5.
  if (!std::isfinite(storedScale)) {
    return kVectorscopeDefaultScale;
  }
  return std::clamp(storedScale, kVectorscopeMinimumScale, kVectorscopeMaximumScale);
}

}  // namespace nrv::ui
