/*
 * Copies the pattern to the output and puts arguments in place of the placeholders that have one;
 * others stay as written.
 */
#include "nrv_native_log/log_format.h"

namespace nrv::native::format_detail {

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t nextArgument = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::size_t index = nextArgument;
        bool placeholder = inside.empty();
        if (!placeholder) {
          auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
          // Digits must fill the braces: "{1x}" stays as text.
          placeholder = error == std::errc{} && end == inside.data() + inside.size();
        }
        if (placeholder && index < arguments.size()) {
          out += arguments[index];
          // "{N}" does not advance the counter, so "{0} {}" gives argument 0 twice.
          if (inside.empty()) ++nextArgument;
          i = close;
          continue;
        }
      }
    }
    // Writes one character, so in "{x {}" the inner "{}" is still filled.
    out += pattern[i];
  }
  return out;
}

}  // namespace nrv::native::format_detail
