/*
 * Gives the settings record its text form and searches it for numbers that cannot be stored or lie
 * outside their range. Each of these walks goes through forEachSettingsField, so the field order
 * decides which problem is reported first. The searches choose by field type at compile time:
 * double fields and the entries of ColorMatrix fields are tested, and other types pass unchecked.
 */
#include "core/settings/app_settings.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "core/settings/app_settings_fields.h"
#include "core/settings/record_text.h"

namespace nrv::core {

std::string toText(const AppSettings& settings) {
  RecordText text("AppSettings");
  forEachSettingsField(settings,
                       [&](const char* key, const auto& value) { text.field(key, value); });
  return text.str();
}

std::optional<std::string> firstNonFiniteField(const AppSettings& settings) {
  std::optional<std::string> found;
  forEachSettingsField(settings, [&](const char* key, const auto& value) {
    using Field = std::remove_cvref_t<decltype(value)>;
    // The walk cannot be stopped early, so visits after the first find return at once.
    if (found) {
      return;
    }
    if constexpr (std::is_same_v<Field, double>) {
      if (!std::isfinite(value)) {
        found = key;
      }
    } else if constexpr (std::is_same_v<Field, ColorMatrix>) {
      for (std::size_t i = 0; i < value.size() && !found; ++i) {
        if (!std::isfinite(value[i])) {
          found = std::string(key) + "[" + std::to_string(i) + "]";
        }
      }
    }
  });
  return found;
}

namespace {

constexpr double largestFloat = std::numeric_limits<float>::max();

// Uses the default stream format, so 10.0 prints as "10", not "10.0" as in the record text.
std::string numberText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// Expects the bare key without a list position; keys not named here, such as "vScopeScale", get
// the float limits.
SettingsValueRange settingsValueRange(std::string_view key) {
  if (key == "peakingThreshold" || key == "lutIntensity") return {0.0, 1.0};
  if (key == "peakingGain") return {0.0, 10.0};
  if (key == "zebraThreshold") return {-0.1, 1.1};
  return {-largestFloat, largestFloat};
}

std::string toText(const SettingsValueRange& range) {
  return numberText(range.min) + " to " + numberText(range.max);
}

std::optional<std::string> firstOutOfRangeField(const AppSettings& settings) {
  std::optional<std::string> found;
  const auto check = [&](const std::string& name, std::string_view key, double value) {
    const SettingsValueRange range = settingsValueRange(key);
    // A NaN fails both comparisons in contains(), so it is reported as outside too.
    if (!found && !range.contains(value)) {
      found = name + " " + numberText(value) + " is outside " + toText(range);
    }
  };
  forEachSettingsField(settings, [&](const char* key, const auto& value) {
    using Field = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<Field, double>) {
      check(key, key, value);
    } else if constexpr (std::is_same_v<Field, ColorMatrix>) {
      for (std::size_t i = 0; i < value.size(); ++i) {
        // The message names the entry, e.g. "colorFilter[3]", while the range is looked up under
        // "colorFilter".
        check(std::string(key) + "[" + std::to_string(i) + "]", key, value[i]);
      }
    }
  });
  return found;
}

}  // namespace nrv::core
