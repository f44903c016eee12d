// DeckLink codes: most are written as four characters ("2vuy", "pci "), which stand for the
// 32-bit big-endian value of those characters; their display texts are the member names less
// a common prefix.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/settings/enum_table.h"

namespace nrv::input {

constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
  return (std::uint32_t{static_cast<unsigned char>(code[0])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(code[1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(code[2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(code[3])};
}

// "8BitYUV" for bmdFormat8BitYUV with the prefix "bmdFormat"; "???" for a value not listed.
template <core::TabledEnum E>
std::string_view memberNameWithoutPrefix(E value, std::string_view prefix) {
  const std::string_view name = core::enumMemberName(value);
  return name.size() > prefix.size() ? name.substr(prefix.size()) : "???";
}

}  // namespace nrv::input
