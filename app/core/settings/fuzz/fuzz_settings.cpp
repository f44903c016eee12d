// Any bytes as config.json: the strict reader either gives a record or a settings error,
// never throws, an error's text is valid UTF-8 (it goes into the log), and a record it gives
// survives being written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/log/escaped_bytes.h"
#include "core/settings/settings_json.h"

using namespace nrv::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SettingsParseResult read = settingsFromText(text);
  if (const auto* error = std::get_if<SettingsError>(&read)) {
    if (escapeInvalidUtf8(error->message) != error->message) std::abort();  // raw bytes in the log
    return 0;
  }
  const auto* settings = std::get_if<AppSettings>(&read);
  if (settings == nullptr) return 0;
  for (const JsonLayout layout : {JsonLayout::compact, JsonLayout::indented}) {
    const SettingsParseResult again = settingsFromText(settingsText(*settings, layout));
    const auto* reread = std::get_if<AppSettings>(&again);
    if (reread == nullptr || !(*reread == *settings)) std::abort();  // the save would lose it
  }
  return 0;
}
