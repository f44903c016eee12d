// config.json content <-> AppSettings. Pure functions: no files, no Qt. Key order and the
// difference between 1 and 1.0 are part of the format, hence ordered_json.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/app_settings.h"
#include "core/settings/settings_error.h"

namespace nrv::core {

using Json = nlohmann::ordered_json;

enum class JsonLayout { compact, indented };  // indented: two spaces per level

// The object with all keys in record order: enumerations as their index, lists as arrays,
// a missing optional path as null. Also the crash reporter's "settings" context.
Json settingsToJson(const AppSettings& settings);

// Strict: every key must be present with the right type; nothing falls back to a default.
// Only "lutPath" and "falseColorMapPath" may be null (or missing, which reads as null).
SettingsParseResult settingsFromJson(const Json& object);

// Decodes the file text; anything but a JSON object fails with "Invalid JSON object".
SettingsParseResult settingsFromText(std::string_view text);

// The keys whose values differ between two records, in file order.
using SettingsKeys = std::set<std::string>;
SettingsKeys changedSettingsKeys(const AppSettings& before, const AppSettings& after);

// `base` with the values of `keys` taken from `source`: what one instance saves over a file
// another instance may have changed since.
AppSettings withKeysFrom(const AppSettings& base, const AppSettings& source,
                         const SettingsKeys& keys);

// The file text. Texts that are not valid UTF-8 are written with replacement characters
// rather than failing the save.
std::string settingsText(const AppSettings& settings, JsonLayout layout);

}  // namespace nrv::core
