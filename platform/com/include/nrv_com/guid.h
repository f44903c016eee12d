/*
 * Turns registry-form text into a Guid value that can be compared and hashed. parse forces
 * compile-time evaluation and leaves the work to parseChecked, which checks the layout and then
 * reads each group through hexValue and hexDigit.
 */
#pragma once
// Globally unique identifiers of interfaces and classes, written in the registry form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" and parsed at compile time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace nrv::com {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend constexpr bool operator==(const Guid&, const Guid&) = default;

  // Parses the registry form; a malformed text fails to compile in a constant expression.
  static consteval Guid parse(std::string_view text) { return parseChecked(text); }
  // Can also run at run time, where malformed text throws a const char* instead.
  static constexpr Guid parseChecked(std::string_view text);

  std::string toString() const;
};

namespace guid_detail {

constexpr std::uint32_t hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  throw "invalid hexadecimal digit in a GUID";
}

// Each digit shifts the earlier ones up four bits: "1F" gives 1, then 16 + 15 = 31. Beyond eight
// digits the first ones would be lost.
constexpr std::uint32_t hexValue(std::string_view text, std::size_t first, std::size_t digits) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) value = (value << 4) | hexDigit(text[first + i]);
  return value;
}

}  // namespace guid_detail

constexpr Guid Guid::parseChecked(std::string_view text) {
  using guid_detail::hexValue;
  // 38 is 32 digits, four dashes and two braces; testing the size first keeps the fixed indexes in
  // range.
  if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
      text[19] != '-' || text[24] != '-') {
    throw "a GUID is written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  }
  Guid guid;
  guid.data1 = hexValue(text, 1, 8);
  guid.data2 = static_cast<std::uint16_t>(hexValue(text, 10, 4));
  guid.data3 = static_cast<std::uint16_t>(hexValue(text, 15, 4));
  guid.data4[0] = static_cast<std::uint8_t>(hexValue(text, 20, 2));
  guid.data4[1] = static_cast<std::uint8_t>(hexValue(text, 22, 2));
  // The dash at 24 splits data4, so the last six bytes start at 25: i = 5 reads characters 35 and
  // 36, just before the brace.
  for (std::size_t i = 0; i < 6; ++i) {
    guid.data4[2 + i] = static_cast<std::uint8_t>(hexValue(text, 25 + 2 * i, 2));
  }
  return guid;
}

using Iid = Guid;
using Clsid = Guid;

}  // namespace nrv::com

template <>
struct std::hash<nrv::com::Guid> {
  // Folds in every field that operator== compares, so equal Guids hash alike.
  std::size_t operator()(const nrv::com::Guid& guid) const noexcept {
    std::size_t value = guid.data1;
    value = value * 31 + guid.data2;
    value = value * 31 + guid.data3;
    for (auto byte : guid.data4) value = value * 31 + byte;
    return value;
  }
};
