/*
 * Wraps the runtime's BSTR calls in a move-only owner: a string enters through the constructor or
 * put(), and a move leaves null behind, so one holder frees it.
 */
#pragma once
// BSTR: a length-prefixed, zero-terminated UTF-16 string owned by the COM runtime.

#include <cstdint>
#include <string_view>
#include <utility>

namespace nrv::com {

using BSTR = char16_t*;

BSTR SysAllocString(const char16_t* text);
BSTR SysAllocStringLen(const char16_t* text, std::uint32_t length);
void SysFreeString(BSTR text);
std::uint32_t SysStringLen(BSTR text);

inline BSTR allocBstr(std::u16string_view text) {
  return SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

// Owns one BSTR and frees it with SysFreeString.
class UniqueBstr {
 public:
  UniqueBstr() = default;
  explicit UniqueBstr(BSTR text) : text_(text) {}
  UniqueBstr(UniqueBstr&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
  // Without the self-check, a self-move would free the string it is meant to keep.
  UniqueBstr& operator=(UniqueBstr&& other) noexcept {
    if (this != &other) {
      SysFreeString(text_);
      text_ = std::exchange(other.text_, nullptr);
    }
    return *this;
  }
  UniqueBstr(const UniqueBstr&) = delete;
  UniqueBstr& operator=(const UniqueBstr&) = delete;
  ~UniqueBstr() { SysFreeString(text_); }

  // Frees the current string first, since a callee writing through the address would overwrite the
  // pointer to it.
  BSTR* put() {
    SysFreeString(std::exchange(text_, nullptr));
    return &text_;
  }
  BSTR get() const { return text_; }
  // The length comes from SysStringLen, so embedded zeros stay in the view.
  std::u16string_view view() const {
    return text_ ? std::u16string_view(text_, SysStringLen(text_)) : std::u16string_view();
  }

 private:
  BSTR text_ = nullptr;
};

}  // namespace nrv::com
