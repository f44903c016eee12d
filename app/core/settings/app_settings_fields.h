// The one list of AppSettings fields with their config.json keys, in file order. The text
// form, the JSON writer and reader and the finiteness check all walk this list, so a new
// field is added in one place (and in the record).
#pragma once

#include <type_traits>

#include "core/settings/app_settings.h"

namespace nrv::core {

// Calls visit(key, field) for every field in order; Settings is AppSettings or const AppSettings.
template <typename Settings, typename Visitor>
requires std::is_same_v<std::remove_const_t<Settings>, AppSettings>
void forEachSettingsField(Settings& s, Visitor&& visit) {
  visit("audioLevelEnabled", s.audioLevelEnabled);
  visit("audioOutputEnabled", s.audioOutputEnabled);
  visit("audioDeviceName", s.audioDeviceName);
  visit("audioAPIName", s.audioAPIName);
  visit("colorFilter", s.colorFilter);
  visit("colorFilterEnabled", s.colorFilterEnabled);
  visit("coloredVectorscopeBoxes", s.coloredVectorscopeBoxes);
  visit("showSMPTEVectorscopeBoxes", s.showSMPTEVectorscopeBoxes);
  visit("enableLogging", s.enableLogging);
  visit("colorSpaceOverride", s.colorSpaceOverride);
  visit("lutEnabled", s.lutEnabled);
  visit("lutPath", s.lutPath);
  visit("lutIntensity", s.lutIntensity);
  visit("falseColorMapPath", s.falseColorMapPath);
  visit("falseColorFromPreset", s.falseColorFromPreset);
  visit("falseColorPresetIndex", s.falseColorPresetIndex);
  visit("linesEnabled", s.linesEnabled);
  visit("peakingEnabled", s.peakingEnabled);
  visit("peakingColor", s.peakingColor);
  visit("peakingThreshold", s.peakingThreshold);
  visit("peakingGain", s.peakingGain);
  visit("edgeDetectionMethod", s.edgeDetectionMethod);
  visit("scaleEnabled", s.scaleEnabled);
  visit("scaleTypes", s.scaleTypes);
  visit("scopeLayout", s.scopeLayout);
  visit("squareScopeType", s.squareScopeType);
  visit("vScopeScale", s.vScopeScale);
  visit("zebraThreshold", s.zebraThreshold);
}

}  // namespace nrv::core
