#include "core/settings/app_settings.h"

#include <cmath>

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

}  // namespace nrv::core
