/*
 * Parses and names pixel formats through the enum's table, and maps the few formats the renderer
 * can read to its own layouts.
 */
#include "input/frames/decklink_pixel_format.h"

namespace nrv::input {

BMDPixelFormat parseBMDPixelFormat(std::int64_t code) {
  return core::parseEnumCode<BMDPixelFormat>(code);
}

std::string_view pixelFormatDisplayText(BMDPixelFormat format) {
  return memberNameWithoutPrefix(format, "bmdFormat");
}

nrv_rocl_pixfmt_e rendererPixelFormatFor(BMDPixelFormat format) {
  switch (format) {
    case BMDPixelFormat::bmdFormat8BitBGRA:
      return nrv_rocl_pixfmt_bgra_8888;
    case BMDPixelFormat::bmdFormat8BitARGB:
      return nrv_rocl_pixfmt_argb_8888;
    case BMDPixelFormat::bmdFormat8BitYUV:
      return nrv_rocl_pixfmt_uyvy_422;
    case BMDPixelFormat::bmdFormat10BitYUV:
      return nrv_rocl_pixfmt_uyvy_10bit_422;
    // Listed formats such as the 10- and 12-bit RGB ones, H265 and Unspecified end here, so a
    // newly added format counts as unreadable until it gets a case.
    default:
      return nrv_rocl_pixfmt_none;
  }
}

}  // namespace nrv::input
