// Why a settings file could not be read or written. The kind decides the status text:
// a file-system error says the file could not be read, the others that its content is bad.
#pragma once

#include <string>
#include <variant>

#include "core/settings/app_settings.h"

namespace nrv::core {

enum class SettingsErrorKind {
  type,        // a key missing or a value of the wrong JSON type
  format,      // not JSON, or not a JSON object
  argument,    // a value outside what its field can hold (index, range, list length)
  fileSystem,  // the file or its folder could not be read or written
};

struct SettingsError {
  SettingsErrorKind kind = SettingsErrorKind::format;
  std::string message;

  bool operator==(const SettingsError&) const = default;
};

using SettingsParseResult = std::variant<AppSettings, SettingsError>;

}  // namespace nrv::core
