/*
 * Lists the members of four of the renderer library's C enumerations and puts a named function
 * around each conversion the application uses. The EnumTable specialisations hold a type name and
 * value-and-text pairs, which core's generic parseEnumCode and enumText work from. A new
 * enumerator in the library's header therefore needs an entry here too, or it counts as unknown.
 */
#include "imaging/renderer/renderer_codes.h"

#include <array>
#include <string_view>

#include "core/settings/enum_table.h"

// The library's C enumerations, listed for the application's strict enum conversions.
#define NRV_MEMBER(name) \
  core::EnumMember<decltype(name)> { name, #name }

namespace nrv::core {

// A specialisation must stand in the template's own namespace and come before the first use that
// would instantiate it, so the tables precede the wrappers at the end.
template <>
struct EnumTable<nrv_rocl_result_e> {
  static constexpr std::string_view name = "nrv_rocl_result_e";
  // The array's length is deduced from the entries, so adding one needs no count. The macro makes
  // each text from the identifier itself, which keeps the two from drifting apart.
  static constexpr std::array members{
      NRV_MEMBER(nrv_rocl_res_ok),
      NRV_MEMBER(nrv_rocl_res_error),
      NRV_MEMBER(nrv_rocl_res_cl_error),
      NRV_MEMBER(nrv_rocl_res_format_not_supported),
      NRV_MEMBER(nrv_rocl_res_no_device_selected),
      NRV_MEMBER(nrv_rocl_res_no_frame),
      NRV_MEMBER(nrv_rocl_res_invalid_coordinates),
      NRV_MEMBER(nrv_rocl_res_invalid_parameters),
      NRV_MEMBER(nrv_rocl_res_missing_kernel_source),
      NRV_MEMBER(nrv_rocl_res_kernel_not_loaded),
      NRV_MEMBER(nrv_rocl_res_kernel_not_built),
      NRV_MEMBER(nrv_rocl_res_kernel_not_found),
      NRV_MEMBER(nrv_rocl_res_failed_to_fill_buffer),
  };
};

// Pixel formats are only turned into text here; unlike results and colour spaces they have no
// parse function.
template <>
struct EnumTable<nrv_rocl_pixfmt_e> {
  static constexpr std::string_view name = "nrv_rocl_pixfmt_e";
  static constexpr std::array members{
      NRV_MEMBER(nrv_rocl_pixfmt_none),           NRV_MEMBER(nrv_rocl_pixfmt_rgba_8888),
      NRV_MEMBER(nrv_rocl_pixfmt_bgra_8888),      NRV_MEMBER(nrv_rocl_pixfmt_argb_8888),
      NRV_MEMBER(nrv_rocl_pixfmt_bgrx_8888),      NRV_MEMBER(nrv_rocl_pixfmt_bgr_888_inverse_y),
      NRV_MEMBER(nrv_rocl_pixfmt_rgb_888),        NRV_MEMBER(nrv_rocl_pixfmt_uyvy_422),
      NRV_MEMBER(nrv_rocl_pixfmt_yuyv_422),       NRV_MEMBER(nrv_rocl_pixfmt_nv12),
      NRV_MEMBER(nrv_rocl_pixfmt_uyvy_10bit_422),
  };
};

template <>
struct EnumTable<nrv_rocl_colorspace_e> {
  static constexpr std::string_view name = "nrv_rocl_colorspace_e";
  static constexpr std::array members{
      NRV_MEMBER(nrv_rocl_colorspace_none),
      NRV_MEMBER(nrv_rocl_colorspace_bt601),
      NRV_MEMBER(nrv_rocl_colorspace_bt709),
      NRV_MEMBER(nrv_rocl_colorspace_bt2020),
  };
};

template <>
struct EnumTable<nrv_rocl_edge_detection_method_e> {
  static constexpr std::string_view name = "nrv_rocl_edge_detection_method_e";
  static constexpr std::array members{NRV_MEMBER(nrv_rocl_edgedet_sobel),
                                      NRV_MEMBER(nrv_rocl_edgedet_laplacian)};
};

}  // namespace nrv::core

#undef NRV_MEMBER

namespace nrv::imaging {

// The 64-bit parameter takes the library's unsigned 32-bit codes without change: 4294967295
// arrives as that number, not as -1.
nrv_rocl_result_e parseRendererResult(std::int64_t code) {
  return core::parseEnumCode<nrv_rocl_result_e>(code);
}
nrv_rocl_colorspace_e parseColorSpace(std::int64_t code) {
  return core::parseEnumCode<nrv_rocl_colorspace_e>(code);
}

std::string rendererResultText(nrv_rocl_result_e result) { return core::enumText(result); }
std::string pixelFormatText(nrv_rocl_pixfmt_e format) { return core::enumText(format); }
std::string colorSpaceText(nrv_rocl_colorspace_e colorSpace) { return core::enumText(colorSpace); }
std::string edgeDetectionMethodText(nrv_rocl_edge_detection_method_e method) {
  return core::enumText(method);
}

}  // namespace nrv::imaging
