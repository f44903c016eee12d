/*
 * Pins down the enums that settings are stored with: member order, names, text forms and the
 * errors for unlisted values. One template runs the same checks over each enum listed in the first
 * test; the other tests cover the renderer's colour space codes and the mapping between the two
 * colour space enums.
 */
#include "core/settings/settings_enums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nrv::core {
namespace {

// Index order is part of config.json, so the member list is checked name by name.
template <typename E>
void expectMembersInIndexOrder(const std::string& typeName, const std::vector<std::string>& names) {
  // Fatal on purpose: with a wrong count the loop would ask for indexes that do not exist, and
  // parseEnumIndex() throws on those.
  ASSERT_EQ(enumMemberCount<E>(), names.size()) << typeName;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const E member = parseEnumIndex<E>(static_cast<std::int64_t>(i));
    EXPECT_EQ(enumMemberName(member), names[i]) << typeName;
    EXPECT_EQ(enumIndex(member), i) << typeName;
    EXPECT_EQ(enumText(member), typeName + "." + names[i]);
    EXPECT_EQ(parseEnumName<E>(names[i]), member);
  }
  // One below, one past the end, and 2^40, whose low 32 bits are all zero: narrowed to 32 bits too
  // early it would pass as index 0.
  for (const std::int64_t outside :
       {std::int64_t{-1}, static_cast<std::int64_t>(names.size()), std::int64_t{1} << 40}) {
    EXPECT_FALSE(enumFromIndex<E>(outside).has_value()) << typeName << " " << outside;
    // Caught by hand so that the message can be compared as well as the type; an exception of
    // another type leaves the function and fails the test.
    try {
      parseEnumIndex<E>(outside);
      ADD_FAILURE() << typeName << " accepted index " << outside;
    } catch (const ArgumentError& error) {
      EXPECT_EQ(std::string(error.what()), "Invalid value for " + typeName);
    }
  }
  try {
    parseEnumName<E>("nonsense");
    ADD_FAILURE() << typeName << " accepted an unlisted name";
  } catch (const ArgumentError& error) {
    EXPECT_EQ(std::string(error.what()), "Unknown value for " + typeName + ": nonsense");
  }
}

TEST(SettingsEnums, MembersNamesAndTextFormsInIndexOrder) {
  expectMembersInIndexOrder<ScopeTypes>(
      "ScopeTypes", {"luma", "rgbOverlayed", "rgbParade", "yuvParade", "rgbBlackLevel"});
  expectMembersInIndexOrder<WFScaleTypes>("WFScaleTypes", {"percentage", "bits"});
  expectMembersInIndexOrder<SquareScopeTypes>("SquareScopeTypes", {"vector", "chroma", "diamond"});
  expectMembersInIndexOrder<nrv_rocl_colorspace_e>(
      "nrv_rocl_colorspace_e", {"nrv_rocl_colorspace_none", "nrv_rocl_colorspace_bt601",
                                "nrv_rocl_colorspace_bt709", "nrv_rocl_colorspace_bt2020"});
  expectMembersInIndexOrder<nrv_rocl_edge_detection_method_e>(
      "nrv_rocl_edge_detection_method_e", {"nrv_rocl_edgedet_sobel", "nrv_rocl_edgedet_laplacian"});
  expectMembersInIndexOrder<YUVColorSpaces>("YUVColorSpaces", {"bt601", "bt709", "bt2020"});
  expectMembersInIndexOrder<OverlayMode>("OverlayMode",
                                         {"opacity", "splitHorizontal", "splitVertical"});
  expectMembersInIndexOrder<AppState>("AppState", {"loading", "main", "shutdown"});
}

TEST(SettingsEnums, RendererColourSpaceCodesAreStrict) {
  EXPECT_EQ(parseEnumCode<nrv_rocl_colorspace_e>(2),
            nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709);
  try {
    // One past the last of the four members. The code error quotes the number, unlike the index
    // error, which names only the type.
    parseEnumCode<nrv_rocl_colorspace_e>(4);
    ADD_FAILURE() << "code 4 accepted";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Unknown value for nrv_rocl_colorspace_e: 4");
  }
}

TEST(SettingsEnums, YuvColourSpacesMatchTheRendererMembersOfTheSameName) {
  // The renderer's "none" has no YUV counterpart, so this direction returns an optional while the
  // other one always has an answer.
  EXPECT_FALSE(yuvColorSpaceFor(nrv_rocl_colorspace_e::nrv_rocl_colorspace_none).has_value());
  for (const auto yuv : {YUVColorSpaces::bt601, YUVColorSpaces::bt709, YUVColorSpaces::bt2020}) {
    const nrv_rocl_colorspace_e renderer = rendererColorSpaceFor(yuv);
    // The names are compared because the round trip alone would still pass if two members were
    // swapped in both directions.
    EXPECT_EQ(enumMemberName(renderer), "nrv_rocl_colorspace_" + std::string(enumMemberName(yuv)));
    EXPECT_EQ(yuvColorSpaceFor(renderer), yuv);
  }
}

}  // namespace
}  // namespace nrv::core
