/*
 * Pins how the runtime's raw integers become enumerators and text: a listed value parses, an
 * unlisted one throws std::invalid_argument with the type's name and the number in decimal, and
 * toText gives the qualified runtime names.
 */
#include "input/ndi/ndi_enums.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nrv::input {
namespace {

TEST(NdiEnumsTest, FrameTypesParseStrictly) {
  EXPECT_EQ(parseNdiFrameType(1), NdiFrameType::video);
  EXPECT_EQ(parseNdiFrameType(100), NdiFrameType::statusChange);
  EXPECT_EQ(parseNdiFrameType(0x7fffffff), NdiFrameType::max);
  EXPECT_EQ(toText(NdiFrameType::statusChange),
            "NDIlib_frame_type_e.NDIlib_frame_type_status_change");
  // Both neighbours of 100 are here, so a parser that accepted the whole range up to max would
  // fail.
  for (const int32_t unlisted : {5, -1, 99, 101}) {
    try {
      parseNdiFrameType(unlisted);
      ADD_FAILURE() << unlisted << " parsed";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), "Unknown value for NDIlib_frame_type_e: " + std::to_string(unlisted));
    }
  }
}

TEST(NdiEnumsTest, FourCcsParseStrictlyAndNameTheirAlias) {
  EXPECT_EQ(parseNdiFourCc(1498831189U), NdiFourCc::uyvy);
  EXPECT_EQ(parseNdiFourCc(909193808U), NdiFourCc::p216);
  // Two runtime names share this value, so the text lists both.
  EXPECT_EQ(toText(NdiFourCc::uyvy),
            "NDIlib_FourCC_video_type_e.NDIlib_FourCC_video_type_UYVY, "
            "NDIlib_FourCC_video_type_e.NDIlib_FourCC_type_UYVY");
  EXPECT_EQ(toText(NdiFourCc::max), "NDIlib_FourCC_video_type_e.NDIlib_FourCC_video_type_max");
  EXPECT_THROW(
      {
        try {
          parseNdiFourCc(0x12345678U);
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "Unknown value for NDIlib_FourCC_video_type_e: 305419896");
          // Thrown on so that EXPECT_THROW still sees the exception after its text is checked.
          throw;
        }
      },
      std::invalid_argument);
}

}  // namespace
}  // namespace nrv::input
