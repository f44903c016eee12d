// The DeckLink pixel formats a capture can deliver, and which of them the renderer reads.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/settings/enum_table.h"
#include "input/frames/four_char_code.h"
#include "nrv_renderer_opencl.h"

namespace nrv::input {

enum class BMDPixelFormat : std::uint32_t {
  bmdFormat8BitYUV = fourCharCode("2vuy"),
  bmdFormat10BitYUV = fourCharCode("v210"),
  bmdFormat8BitARGB = 32,
  bmdFormat8BitBGRA = fourCharCode("BGRA"),
  bmdFormat10BitRGB = fourCharCode("r210"),
  bmdFormat12BitRGB = fourCharCode("R12B"),
  bmdFormat12BitRGBLE = fourCharCode("R12L"),
  bmdFormat10BitRGBXLE = fourCharCode("R10l"),
  bmdFormat10BitRGBX = fourCharCode("R10b"),
  bmdFormatH265 = fourCharCode("hev1"),
  bmdFormatDNxHR = fourCharCode("AVdh"),
  bmdFormatUnspecified = 0,
};

// Strict: an unlisted code throws core::ArgumentError "Unknown value for BMDPixelFormat: <code>".
BMDPixelFormat parseBMDPixelFormat(std::int64_t code);

// The member name without "bmdFormat": "8BitYUV", "10BitRGBXLE", "Unspecified".
std::string_view pixelFormatDisplayText(BMDPixelFormat format);

// The renderer's layout of the format, or nrv_rocl_pixfmt_none when the renderer cannot read it.
nrv_rocl_pixfmt_e rendererPixelFormatFor(BMDPixelFormat format);

}  // namespace nrv::input

template <>
struct nrv::core::EnumTable<nrv::input::BMDPixelFormat> {
  using F = nrv::input::BMDPixelFormat;
  static constexpr std::string_view name = "BMDPixelFormat";
  static constexpr std::array<EnumMember<F>, 12> members{{
      {F::bmdFormat8BitYUV, "bmdFormat8BitYUV"},
      {F::bmdFormat10BitYUV, "bmdFormat10BitYUV"},
      {F::bmdFormat8BitARGB, "bmdFormat8BitARGB"},
      {F::bmdFormat8BitBGRA, "bmdFormat8BitBGRA"},
      {F::bmdFormat10BitRGB, "bmdFormat10BitRGB"},
      {F::bmdFormat12BitRGB, "bmdFormat12BitRGB"},
      {F::bmdFormat12BitRGBLE, "bmdFormat12BitRGBLE"},
      {F::bmdFormat10BitRGBXLE, "bmdFormat10BitRGBXLE"},
      {F::bmdFormat10BitRGBX, "bmdFormat10BitRGBX"},
      {F::bmdFormatH265, "bmdFormatH265"},
      {F::bmdFormatDNxHR, "bmdFormatDNxHR"},
      {F::bmdFormatUnspecified, "bmdFormatUnspecified"},
  }};
};
