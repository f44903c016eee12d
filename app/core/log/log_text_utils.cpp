#include "core/log/log_text_utils.h"

#include "core/crash/crash_reporter.h"
#include "core/log/app_errors.h"
#include "core/log/log_types.h"

namespace nrv::core {

std::string formatListForLog(std::string_view element_kind,
                             const std::vector<std::string>& element_texts, bool multiline) {
  std::string text;
  text += kAnsiMagenta;
  text += "List<";
  text += element_kind;
  text += ">";
  text += kAnsiReset;
  text += " [";
  text += kAnsiBlue;
  text += std::to_string(element_texts.size());
  text += kAnsiReset;
  text += "]:\n[";
  const std::string_view separator = multiline ? ",\n" : ", ";
  for (std::size_t i = 0; i < element_texts.size(); ++i) {
    if (i > 0) {
      text += separator;
    }
    text += kAnsiGreen;
    text += std::to_string(i);
    text += kAnsiReset;
    text += ": ";
    text += element_texts[i];
  }
  text += "]";
  return text;
}

std::string formatNativeError(std::int32_t code, const NativeErrorTextLookup& lookup) {
  std::string text;
  try {
    if (!lookup) {
      throw UnsupportedError("no result-code lookup for this library");
    }
    text = lookup(code);
  } catch (const UnsupportedError&) {
    crashReporter().captureException(std::current_exception(), "formatNativeError");
    text = "Unknown Error";
  }
  return "[" + std::to_string(code) + "] \"" + text + "\"";
}

}  // namespace nrv::core
