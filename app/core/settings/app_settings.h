// The user's settings: one immutable record, replaced whole on every change and kept in
// config.json. Field order is the order of the file, of the text form and of equality.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_enums.h"

namespace nrv::core {

inline constexpr std::size_t colorFilterSize = 20;  // 4 x 5 colour matrix, row by row
inline constexpr std::size_t scopeKindCount = enumMemberCount<ScopeTypes>();
inline constexpr std::size_t waveformPanelCount = 3;

using ColorMatrix = std::array<double, colorFilterSize>;
using RgbaBytes = std::array<std::uint8_t, 4>;  // red, green, blue, alpha
// Indexed by the ScopeTypes index of a scope kind (not by panel).
template <typename T>
using PerScopeKind = std::array<T, scopeKindCount>;
// Indexed by waveform panel, left to right.
using ScopeLayout = std::array<ScopeTypes, waveformPanelCount>;

inline constexpr ColorMatrix identityColorMatrix{1, 0, 0, 0, 0,  //
                                                 0, 1, 0, 0, 0,  //
                                                 0, 0, 1, 0, 0,  //
                                                 0, 0, 0, 1, 0};

struct AppSettings {
  bool audioLevelEnabled = false;
  bool audioOutputEnabled = false;
  std::string audioDeviceName;
  std::string audioAPIName;
  ColorMatrix colorFilter = identityColorMatrix;
  bool colorFilterEnabled = false;
  bool coloredVectorscopeBoxes = true;
  bool showSMPTEVectorscopeBoxes = true;
  bool enableLogging = true;
  nrv_rocl_colorspace_e colorSpaceOverride = nrv_rocl_colorspace_e::nrv_rocl_colorspace_none;
  bool lutEnabled = false;
  std::optional<std::string> lutPath = std::string();
  double lutIntensity = 1.0;
  std::optional<std::string> falseColorMapPath = std::string();
  bool falseColorFromPreset = true;
  int falseColorPresetIndex = 0;
  PerScopeKind<bool> linesEnabled{true, true, true, true, true};
  bool peakingEnabled = false;
  RgbaBytes peakingColor{0, 255, 0, 255};
  double peakingThreshold = 0.3;
  double peakingGain = 4.0;
  nrv_rocl_edge_detection_method_e edgeDetectionMethod =
      nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_sobel;
  PerScopeKind<bool> scaleEnabled{true, true, true, true, true};
  PerScopeKind<WFScaleTypes> scaleTypes{WFScaleTypes::percentage, WFScaleTypes::percentage,
                                        WFScaleTypes::percentage, WFScaleTypes::percentage,
                                        WFScaleTypes::percentage};
  ScopeLayout scopeLayout{ScopeTypes::luma, ScopeTypes::rgbOverlayed, ScopeTypes::rgbParade};
  SquareScopeTypes squareScopeType = SquareScopeTypes::vector;
  double vScopeScale = 1.0;
  double zebraThreshold = 0.75;

  bool operator==(const AppSettings&) const = default;
};

inline AppSettings defaultSettings() { return AppSettings{}; }

// "AppSettings(audioLevelEnabled: false, ...)" with all fields in order.
std::string toText(const AppSettings& settings);

// The name of the first field (with its list position, e.g. "colorFilter[3]") that holds a
// NaN or an infinity, or none. Such a record cannot be written: JSON has no such numbers.
std::optional<std::string> firstNonFiniteField(const AppSettings& settings);

// The values a number field may hold: the range of its control, which is what the renderer
// and the screens take. Every other number must fit a single-precision float, as the renderer
// receives them as floats.
struct SettingsValueRange {
  double min = 0.0;
  double max = 0.0;
  bool contains(double value) const { return value >= min && value <= max; }
  bool operator==(const SettingsValueRange&) const = default;
};
SettingsValueRange settingsValueRange(std::string_view key);
// "-0.1 to 1.1".
std::string toText(const SettingsValueRange& range);

// "zebraThreshold 2 is outside -0.1 to 1.1" for the first number field (or list entry)
// outside its range, or none. A record that fails here is never taken or saved, so
// config.json always holds what the reader accepts.
std::optional<std::string> firstOutOfRangeField(const AppSettings& settings);

}  // namespace nrv::core
