// Text helpers for log messages: coloured list dumps and native result codes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nrv::core {

// "<magenta>List<Kind><reset> [<blue>n<reset>]:\n[<green>0<reset>: a, <green>1<reset>: b]";
// with multiline each element ends its own line. element_kind names the elements' type.
std::string formatListForLog(std::string_view element_kind,
                             const std::vector<std::string>& element_texts, bool multiline = false);

template <class T, class ToText>
std::string formatListForLog(std::string_view element_kind, const std::vector<T>& list,
                             ToText&& to_text, bool multiline = false) {
  std::vector<std::string> texts;
  texts.reserve(list.size());
  for (const auto& element : list) {
    texts.push_back(to_text(element));
  }
  return formatListForLog(element_kind, texts, multiline);
}

// Looks up a native library's own text for a result code (the DeckLink library's hrToString).
// Throws UnsupportedError when the library does not offer the lookup.
using NativeErrorTextLookup = std::function<std::string(std::int32_t code)>;

// "[<code>] \"<text>\"". When the lookup is unsupported, the error goes to the crash reporter
// and the text is "Unknown Error"; other failures of the lookup propagate.
std::string formatNativeError(std::int32_t code, const NativeErrorTextLookup& lookup);

}  // namespace nrv::core
