/*
 * Checks the conversion between the renderer library's integer codes, its enums and their printed
 * names. The table test sends each number through parseRendererResult and on to
 * rendererResultText, and the refusal test compares the exact message of the ArgumentError. A
 * change to a name, a number or the wording of that message therefore fails here.
 */
#include "imaging/renderer/renderer_codes.h"

#include <gtest/gtest.h>

#include "core/log/app_errors.h"

#include <string>

namespace nrv::imaging {
namespace {

// Returns the text of the ArgumentError that the call throws. A call that returns normally yields
// a fixed phrase, so the comparison fails with a readable message. Other exception types pass
// through and fail the test.
std::string thrownMessage(auto&& call) {
  try {
    call();
  } catch (const core::ArgumentError& error) {
    return error.what();
  }
  return "nothing thrown";
}

TEST(RendererCodes, EveryDefinedResultCodeMapsToItsMember) {
  const std::pair<int, const char*> cases[] = {
      {0, "nrv_rocl_res_ok"},
      {1, "nrv_rocl_res_error"},
      {2, "nrv_rocl_res_cl_error"},
      {3, "nrv_rocl_res_format_not_supported"},
      {4, "nrv_rocl_res_no_device_selected"},
      {5, "nrv_rocl_res_no_frame"},
      {6, "nrv_rocl_res_invalid_coordinates"},
      {7, "nrv_rocl_res_invalid_parameters"},
      {8, "nrv_rocl_res_missing_kernel_source"},
      {9, "nrv_rocl_res_kernel_not_loaded"},
      {10, "nrv_rocl_res_kernel_not_built"},
      {11, "nrv_rocl_res_kernel_not_found"},
      {12, "nrv_rocl_res_failed_to_fill_buffer"},
  };
  for (const auto& [code, name] : cases) {
    const nrv_rocl_result_e result = parseRendererResult(code);
    EXPECT_EQ(static_cast<int>(result), code);
    EXPECT_EQ(rendererResultText(result), std::string("nrv_rocl_result_e.") + name);
  }
}

TEST(RendererCodes, UnknownCodesAreRefusedWithTheirNumber) {
  EXPECT_EQ(thrownMessage([] { parseRendererResult(13); }),
            "Unknown value for nrv_rocl_result_e: 13");
  EXPECT_EQ(thrownMessage([] { parseRendererResult(-1); }),
            "Unknown value for nrv_rocl_result_e: -1");
  // 0xFFFFFFFF has the same low 32 bits as -1. The message must show 4294967295, so narrowing the
  // code to int before the check would print -1 and fail here.
  EXPECT_EQ(thrownMessage([] { parseRendererResult(0xFFFFFFFFLL); }),
            "Unknown value for nrv_rocl_result_e: 4294967295");
  EXPECT_EQ(thrownMessage([] { parseColorSpace(4); }),
            "Unknown value for nrv_rocl_colorspace_e: 4");
}

TEST(RendererCodes, TextFormsNameTheTypeAndTheMember) {
  EXPECT_EQ(pixelFormatText(nrv_rocl_pixfmt_uyvy_10bit_422),
            "nrv_rocl_pixfmt_e.nrv_rocl_pixfmt_uyvy_10bit_422");
  EXPECT_EQ(colorSpaceText(parseColorSpace(2)), "nrv_rocl_colorspace_e.nrv_rocl_colorspace_bt709");
  EXPECT_EQ(edgeDetectionMethodText(nrv_rocl_edgedet_laplacian),
            "nrv_rocl_edge_detection_method_e.nrv_rocl_edgedet_laplacian");
}

}  // namespace
}  // namespace nrv::imaging
