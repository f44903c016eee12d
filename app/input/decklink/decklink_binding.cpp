#include "input/decklink/decklink_binding.h"

#include "core/log/log_text_utils.h"

namespace nrv::input {

std::optional<std::string> deckLinkErrorText(const DeckLinkBinding& binding,
                                             std::int32_t code) noexcept {
  try {
    char* text = nullptr;
    binding.hrToString(code, &text);
    if (text == nullptr) return std::nullopt;
    // The text is the library's: it goes back to the library however the copy fares.
    struct GiveBack {
      const DeckLinkBinding& binding;
      char* text;
      ~GiveBack() {
        try {
          binding.deleteCharArray(text);
        } catch (...) {
        }
      }
    } giveBack{binding, text};
    return std::string(text);
  } catch (...) {
    return std::nullopt;
  }
}

std::string formatDeckLinkError(const DeckLinkBinding& binding, std::int32_t code) {
  return core::formatNativeError(code, [&binding](std::int32_t result) {
    return deckLinkErrorText(binding, result).value_or("Unknown Error");
  });
}

}  // namespace nrv::input
