/*
 * Checks the settings record apart from JSON and files: its text form, its equality, the search
 * for NaN or infinite fields, and how doubles are printed. The record cases start from
 * defaultSettings() and change only the fields they are about, so a changed default shows up in
 * the long expected text.
 */
#include "core/settings/app_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/record_text.h"

namespace nrv::core {
namespace {

TEST(AppSettings, TextFormListsEveryFieldInOrder) {
  AppSettings settings = defaultSettings();
  // A path without a value prints as null, while the empty audioAPIName prints nothing after its
  // colon; the expected text holds both forms.
  settings.lutPath.reset();
  settings.audioDeviceName = "Speakers";
  EXPECT_EQ(
      toText(settings),
      "AppSettings(audioLevelEnabled: false, audioOutputEnabled: false, audioDeviceName: Speakers, "
      "audioAPIName: , colorFilter: [1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, "
      "1.0, "
      "0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0], colorFilterEnabled: false, coloredVectorscopeBoxes: "
      "true, "
      "showSMPTEVectorscopeBoxes: true, enableLogging: true, "
      "colorSpaceOverride: nrv_rocl_colorspace_e.nrv_rocl_colorspace_none, lutEnabled: false, "
      "lutPath: null, lutIntensity: 1.0, falseColorMapPath: , falseColorFromPreset: true, "
      "falseColorPresetIndex: 0, linesEnabled: [true, true, true, true, true], peakingEnabled: "
      "false, "
      "peakingColor: [0, 255, 0, 255], peakingThreshold: 0.3, peakingGain: 4.0, "
      "edgeDetectionMethod: nrv_rocl_edge_detection_method_e.nrv_rocl_edgedet_sobel, "
      "scaleEnabled: [true, true, true, true, true], scaleTypes: [WFScaleTypes.percentage, "
      "WFScaleTypes.percentage, WFScaleTypes.percentage, WFScaleTypes.percentage, "
      "WFScaleTypes.percentage], scopeLayout: [ScopeTypes.luma, ScopeTypes.rgbOverlayed, "
      "ScopeTypes.rgbParade], squareScopeType: SquareScopeTypes.vector, vScopeScale: 1.0, "
      "zebraThreshold: 0.75)");
}

TEST(AppSettings, EqualityCoversListsAndOptionalPaths) {
  const AppSettings defaults = defaultSettings();
  EXPECT_EQ(defaults, defaultSettings());

  AppSettings changedList = defaults;
  // The last of the five entries is changed, so a comparison that stops early would be caught.
  changedList.scaleEnabled[4] = false;
  EXPECT_NE(changedList, defaults);

  AppSettings nullPath = defaults;
  nullPath.falseColorMapPath.reset();  // null and "" are different values
  EXPECT_NE(nullPath, defaults);
}

TEST(AppSettings, FirstNonFiniteFieldNamesTheField) {
  AppSettings settings = defaultSettings();
  EXPECT_FALSE(firstNonFiniteField(settings).has_value());
  settings.colorFilter[7] = std::nan("");
  // Two bad fields at once: the one earlier in the record is named, with its index. Once it is
  // mended the infinity is found, so NaN and infinity both count.
  settings.zebraThreshold = INFINITY;
  EXPECT_EQ(firstNonFiniteField(settings), "colorFilter[7]");
  settings.colorFilter[7] = 0.5;
  EXPECT_EQ(firstNonFiniteField(settings), "zebraThreshold");
}

TEST(RecordText, DoublesKeepAFractionAndSpecialValuesAreNamed) {
  // The sum 0.1 + 0.2 is a different double from 0.3 and has to print differently; 1e21 shows that
  // exponent form gets no added ".0".
  const std::pair<double, const char*> cases[] = {
      {1.0, "1.0"},
      {0.3, "0.3"},
      {-2.5, "-2.5"},
      {1e21, "1e+21"},
      {0.1 + 0.2, "0.30000000000000004"},
      {NAN, "NaN"},
      {-INFINITY, "-Infinity"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatDouble(value), text);
  }
}

}  // namespace
}  // namespace nrv::core
