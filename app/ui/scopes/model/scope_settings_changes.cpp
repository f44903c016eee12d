/*
 * Derives new settings from old ones: each function takes the record by value, edits its own copy
 * and returns it, so the caller's record changes only if the result is assigned back. Missing
 * choices are resolved here, before the value is stored. The set of kinds to compute is derived
 * from the panel layout.
 */
#include "ui/scopes/model/scope_settings_changes.h"

namespace nrv::ui {

using core::AppSettings;

namespace {

// With no value given, a stored true becomes false and a stored false becomes true; a given value
// wins whatever is stored.
bool valueOrToggled(std::optional<bool> value, bool stored) { return value.value_or(!stored); }

std::size_t kindIndex(core::ScopeTypes kind) { return core::enumIndex(kind); }

}  // namespace

ActiveScopeKinds activeScopeKinds(const core::ScopeLayout& layout) {
  // The set drops duplicates: two panels that both show luma yield one entry.
  return {layout.begin(), layout.end()};
}

AppSettings withPanelScopeKind(AppSettings settings, int panelIndex,
                               std::optional<core::ScopeTypes> kind) {
  // A negative index turns into a huge unsigned one by the cast, so the bounds check of at()
  // catches it as well as an index past the last panel.
  settings.scopeLayout.at(static_cast<std::size_t>(panelIndex)) =
      kind.value_or(core::ScopeTypes::luma);
  return settings;
}

AppSettings withScaleEnabled(AppSettings settings, core::ScopeTypes kind,
                             std::optional<bool> value) {
  // The reference points into the local copy, so the old value can be read for the toggle and
  // overwritten in place.
  bool& stored = settings.scaleEnabled.at(kindIndex(kind));
  stored = valueOrToggled(value, stored);
  return settings;
}

AppSettings withLinesEnabled(AppSettings settings, core::ScopeTypes kind,
                             std::optional<bool> value) {
  bool& stored = settings.linesEnabled.at(kindIndex(kind));
  stored = valueOrToggled(value, stored);
  return settings;
}

AppSettings withScaleType(AppSettings settings, core::ScopeTypes kind,
                          core::WFScaleTypes scaleType) {
  // The scale type is kept per kind, so panels showing the same kind share it.
  settings.scaleTypes.at(kindIndex(kind)) = scaleType;
  return settings;
}

AppSettings withSquareScopeType(AppSettings settings, std::optional<core::SquareScopeTypes> kind) {
  settings.squareScopeType = kind.value_or(core::SquareScopeTypes::vector);
  return settings;
}

AppSettings withColoredVectorscopeBoxes(AppSettings settings, std::optional<bool> value) {
  settings.coloredVectorscopeBoxes = valueOrToggled(value, settings.coloredVectorscopeBoxes);
  return settings;
}

AppSettings withShowSMPTEVectorscopeBoxes(AppSettings settings, std::optional<bool> value) {
  settings.showSMPTEVectorscopeBoxes = valueOrToggled(value, settings.showSMPTEVectorscopeBoxes);
  return settings;
}

AppSettings withVectorscopeScale(AppSettings settings, double scale) {
  // The scale is stored as given; vectorscopeZoom limits it when the panel's model is built.
  settings.vScopeScale = scale;
  return settings;
}

}  // namespace nrv::ui
