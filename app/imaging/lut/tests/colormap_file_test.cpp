/*
 * Feeds JSON texts to parseColormapText() and checks both ways it reports trouble. The table
 * covers texts that are read: a bad entry is dropped, with or without an error text, while the
 * good ones remain. The other tests cover texts refused as a whole with a ColormapError.
 */
#include "imaging/lut/colormap_file.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace nrv::imaging {
namespace {

using Stop = std::tuple<float, int, int, int, int>;

// Tuples bring the equality and the printing that EXPECT_EQ needs.
std::vector<Stop> stopsOf(const ColormapRead& read) {
  std::vector<Stop> out;
  for (const auto& s : read.stops) out.emplace_back(s.level, s.r, s.g, s.b, s.a);
  return out;
}

struct GoodCase {
  const char* name;
  std::string json;
  std::vector<Stop> stops;
  // Must match exactly, so an empty list also proves that a dropped entry was not reported.
  std::vector<std::string> errors;
};

class ColormapReads : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ColormapReads, TheStopsInLevelOrder) {
  const GoodCase& c = GetParam();
  const ColormapRead read = parseColormapText(c.json);
  EXPECT_EQ(stopsOf(read), c.stops);
  EXPECT_EQ(read.errors, c.errors);
}

const std::string notList = "Could not parse JSON (Color value is not a List)";
const std::string notNumbers = "Could not parse JSON (Color values are not numbers)";

// Channels keep the low eight bits of their whole part: 300 - 256 = 44, -1 gives 255, 256 gives 0,
// and 511.9 is cut to 511, which gives 255. The same holds for huge_channel, where
// 18446744073709551615 has all its low bits set and gives 255, while 1e300 and the most negative
// 64-bit integer give 0. Levels are ordered as numbers, so "10" comes before "50" although the
// text has it second.
INSTANTIATE_TEST_SUITE_P(
    Table, ColormapReads,
    ::testing::Values(
        GoodCase{"sorted_by_level",
                 R"({"50": [255, 0, 0, 255], "10": [0, 0, 255, 255]})",
                 {{10.f, 0, 0, 255, 255}, {50.f, 255, 0, 0, 255}},
                 {}},
        GoodCase{"low_eight_bits", R"({"0": [300, -1, 256, 511.9]})", {{0.f, 44, 255, 0, 255}}, {}},
        GoodCase{"negative_and_fractional_levels",
                 R"({"-9": [1,2,3,4], "2.5": [5,6,7,8]})",
                 {{-9.f, 1, 2, 3, 4}, {2.5f, 5, 6, 7, 8}},
                 {}},
        GoodCase{"three_channels_dropped_silently",
                 R"({"0": [255, 0, 0], "1": [1,1,1,1]})",
                 {{1.f, 1, 1, 1, 1}},
                 {}},
        GoodCase{"key_not_a_number_dropped_silently",
                 R"({"high": [1,1,1,1], "1e999": [1,1,1,1]})",
                 {},
                 {}},
        GoodCase{
            "value_not_a_list", R"({"0": "red", "5": [9,9,9,9]})", {{5.f, 9, 9, 9, 9}}, {notList}},
        GoodCase{"element_not_a_number", R"({"0": [1, "2", 3, 4]})", {}, {notNumbers}},
        GoodCase{"huge_channel",
                 R"({"0": [1e300, 18446744073709551615, -9223372036854775808, 0]})",
                 {{0.f, 0, 255, 0, 0}},
                 {}},
        GoodCase{"empty_object", "{}", {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// Covers empty text, an object without its closing brace, and valid JSON whose top level is an
// array, a number or null.
TEST(ColormapReader, RefusesWhatIsNoObject) {
  for (const char* text : {"", "[1, 2]", "{\"0\": [1,2,3,4]", "42", "null"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parseColormapText(text), ColormapError);
  }
}

// Found by the fuzz target: the parser throws its own out-of-range error for such a number.
TEST(ColormapReader, ANumberBeyondADoubleIsAColormapError) {
  // The largest double is about 1.8e308, so 1e400 cannot be held, while the 1e300 of the table can
  // and is read as a channel.
  EXPECT_THROW(parseColormapText(R"({"0": [1e400, 2, 3, 4]})"), ColormapError);
}

TEST(ColormapReader, InvalidJsonNamesThePlace) {
  try {
    // The second comma is the syntax error.
    parseColormapText("{\"0\": [1,2,3,4],, }");
    FAIL();
  } catch (const ColormapError& e) {
    const std::string text = e.what();
    // Only the start of the text and the presence of a position are checked, which leaves the
    // parser's own wording free to vary.
    EXPECT_TRUE(text.starts_with("Could not parse JSON (JSON invalid format):\n")) << text;
    EXPECT_NE(text.find("at character '"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace nrv::imaging
