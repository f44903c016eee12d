/*
 * Pins down what the .cube reader accepts, what it skips and how it refuses. Accepted texts are
 * compared field by field with the resulting LutFile, and refused ones are a table of inputs with
 * the exact message and line of the LutError. The last tests go through parseCubeLut() with real
 * paths: a missing file, and a folder of seed files whose name prefix tells the expected result.
 */
#include "imaging/lut/cube_lut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nrv::imaging {
namespace {

// An identity 3D table of the given edge, one "r g b" row per entry, red fastest.
std::string identityRows(int size) {
  // The size must be 2 or more, as each value is divided by size - 1. For 2 the rows begin 0 0 0,
  // 1 0 0, 0 1 0, 1 1 0.
  std::ostringstream out;
  for (int b = 0; b < size; ++b)
    for (int g = 0; g < size; ++g)
      for (int r = 0; r < size; ++r)
        out << r / double(size - 1) << ' ' << g / double(size - 1) << ' ' << b / double(size - 1)
            << '\n';
  return out.str();
}

TEST(CubeReader, ReadsHeaderCommentsAndBothTables) {
  // The two rows after LUT_1D_SIZE 2 belong in table1d and the eight after LUT_3D_SIZE 2 in
  // table3d. The blank line and the comment between them must not count as rows.
  const std::string text =
      "# made by hand\n"
      "TITLE \"Warm look\"\n"
      "LUT_1D_SIZE 2\n"
      "LUT_1D_INPUT_RANGE 0.0 1.0\n"
      "0 0 0\n"
      "1 1 1\n"
      "\n"
      "LUT_3D_SIZE 2\n"
      "LUT_3D_INPUT_RANGE -0.5 2\n"
      "# body\n" +
      identityRows(2);
  const LutFile lut = parseCubeText(text, "warm.cube");
  // The title keeps its quotation marks, and the comments below keep their leading #.
  EXPECT_EQ(lut.title, "\"Warm look\"");
  EXPECT_EQ(lut.comments, (std::vector<std::string>{"# made by hand", "# body"}));
  EXPECT_EQ(lut.size1d, 2);
  EXPECT_EQ(lut.size3d, 2);
  EXPECT_EQ(lut.range1d, (LutRange{0.0, 1.0}));
  EXPECT_EQ(lut.range3d, (LutRange{-0.5, 2.0}));
  EXPECT_EQ(lut.table1d, (std::vector<double>{0, 0, 0, 1, 1, 1}));
  ASSERT_TRUE(lut.table3d);
  // 2 * 2 * 2 entries of three values each.
  ASSERT_EQ(lut.table3d->size(), 24u);
  // Entry 5 is r=1, g=0, b=1: red runs fastest.
  EXPECT_EQ((std::vector<double>(lut.table3d->begin() + 15, lut.table3d->begin() + 18)),
            (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(lut.text(), "\"Warm look\"\n1D Range<double> 0 - 1 2\n3D Range<double> -0.5 - 2 2");

  const auto floats = lutToFloatArray(lut);
  ASSERT_TRUE(floats);
  EXPECT_EQ(floats->size(), 24u);
  // Index 15 is 5 * 3, the red value of entry 5, so the float array has the same order as table3d.
  EXPECT_FLOAT_EQ((*floats)[15], 1.0f);
}

TEST(CubeReader, CarriageReturnsTabsAndSkippedLinesAreTolerated) {
  // Windows line ends, tabs between numbers, a four-token row and a non-number row are
  // neither data nor errors.
  std::string rows = identityRows(2);
  std::string crlf;
  // Each line feed becomes a carriage return and line feed, each space a tab.
  for (char c : rows) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c == ' ' ? '\t' : c);
  const std::string text = "LUT_3D_SIZE 2\r\n0 0 0 0\r\nred green blue\r\nKEYWORD x\r\n" + crlf;
  const LutFile lut = parseCubeText(text, "a.cube");
  // Exactly the eight good rows: a skipped line taken as data would be a row more than the size
  // allows.
  EXPECT_EQ(lut.table3d->size(), 24u);
  EXPECT_FALSE(lut.table1d);
  EXPECT_FALSE(lut.title);
}

TEST(CubeReader, OneDimensionalOnlyHasNoFloatArray) {
  const LutFile lut = parseCubeText("LUT_1D_SIZE 2\n0 0 0\n1 1 1\n", "ramp.cube");
  EXPECT_FALSE(lut.table3d);
  // No 3D table gives nullopt, not an error; LutControl::loadLutFile() turns that into its own log
  // message.
  EXPECT_FALSE(lutToFloatArray(lut));
}

struct BadCase {
  const char* name;
  std::string text;
  std::string message;
  // Counted from 0, over all lines including blank ones and comments.
  std::optional<std::size_t> line;
};

class CubeReaderRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CubeReaderRefuses, WithTheFileAndLine) {
  const BadCase& c = GetParam();
  try {
    parseCubeText(c.text, "grade.cube");
    // Reached only when nothing was thrown; a bad text that is accepted must fail the test.
    FAIL() << "accepted";
  } catch (const LutError& e) {
    EXPECT_EQ(e.message(), c.message);
    EXPECT_EQ(e.line(), c.line);
    EXPECT_EQ(e.fileName(), "grade.cube");
    // what() wraps the bare message with a prefix and the file name; this is the form that reaches
    // the log.
    EXPECT_EQ(std::string(e.what()), "LUTException: " + c.message + " (grade.cube)");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CubeReaderRefuses,
    ::testing::Values(
        BadCase{"size_not_integer", "# a\n# b\n\nTITLE x\n# c\nLUT_3D_SIZE 33.5\n",
                "Failed trying to parse LUT_3D_SIZE at line 5.", 5},
        BadCase{"size_1d_not_integer", "LUT_1D_SIZE many\n",
                "Failed trying to parse LUT_1D_SIZE at line 0.", 0},
        BadCase{"size_too_small", "LUT_3D_SIZE 1\n0 0 0\n",
                "LUT_3D_SIZE 1 at line 0 is outside 2..256.", 0},
        BadCase{"size_too_large", "LUT_3D_SIZE 257\n",
                "LUT_3D_SIZE 257 at line 0 is outside 2..256.", 0},
        BadCase{"size_negative", "LUT_3D_SIZE -4\n", "LUT_3D_SIZE -4 at line 0 is outside 2..256.",
                0},
        BadCase{"size_overflows", "LUT_3D_SIZE 99999999999\n",
                "Failed trying to parse LUT_3D_SIZE at line 0.", 0},
        BadCase{"short_table", "LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n",
                "LUT_3D_SIZE 2 at line 0 declares 8 entries but the file holds 4.", 0},
        BadCase{"long_table", "\nLUT_3D_SIZE 2\n" + identityRows(2) + "0.5 0.5 0.5\n",
                "Data row at line 10 is more than the declared LUT sizes hold.", 10},
        BadCase{"rows_before_size", "0 0 0\nLUT_3D_SIZE 2\n",
                "Data row at line 0 is more than the declared LUT sizes hold.", 0},
        BadCase{"short_1d", "LUT_1D_SIZE 3\n0 0 0\n",
                "LUT_1D_SIZE 3 at line 0 declares 3 entries but the file holds 1.", 0},
        BadCase{"range_reversed", "LUT_3D_INPUT_RANGE 1 0\n",
                "LUT_3D_INPUT_RANGE at line 0 needs finite values with min below max.", 0},
        BadCase{"range_empty", "LUT_1D_INPUT_RANGE 0.5 0.5\n",
                "LUT_1D_INPUT_RANGE at line 0 needs finite values with min below max.", 0},
        BadCase{"range_infinite", "LUT_3D_INPUT_RANGE 0 inf\n",
                "LUT_3D_INPUT_RANGE at line 0 needs finite values with min below max.", 0},
        BadCase{"range_not_number", "\nLUT_3D_INPUT_RANGE 0 one\n",
                "Failed trying to parse LUT_3D_INPUT_RANGE at line 1.", 1},
        BadCase{"value_nan", "LUT_3D_SIZE 2\n0 nan 0\n", "Value at line 1 is not a finite number.",
                1},
        BadCase{"value_infinite", "LUT_3D_SIZE 2\n0 0 -inf\n",
                "Value at line 1 is not a finite number.", 1},
        BadCase{"value_overflows", "LUT_3D_SIZE 2\n0 0 1e999\n",
                "Value at line 1 is not a finite number.", 1},
        BadCase{"underflow_is_zero_not_refused", "LUT_3D_SIZE 2\n0 0 1e-999\n",
                "LUT_3D_SIZE 2 at line 0 declares 8 entries but the file holds 1.", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CubeReader, EmptyFileIsNoLutButNoError) {
  // Nothing declared, nothing to refuse: the caller finds no 3D table.
  const LutFile lut = parseCubeText("", "empty.cube");
  // Compares every field with a default LutFile, so nothing may be set by an empty text.
  EXPECT_EQ(lut, LutFile{});
}

TEST(CubeReader, MissingFileIsRefused) {
  try {
    parseCubeLut("/nonexistent/folder/x.cube");
    FAIL();
  } catch (const LutError& e) {
    EXPECT_EQ(e.message(), "Could not open LUT File. File does not exist");
    // Only the last part of the path is kept as the file name.
    EXPECT_EQ(e.fileName(), "x.cube");
  }
}

TEST(CubeReader, SeedsAreWhatTheirNamesSay) {
  // A new seed needs the right name: one starting with "valid_" must parse, and any other must be
  // refused with a LutError, as another exception type fails the test too.
  for (const auto& entry : std::filesystem::directory_iterator(NRV_CUBE_SEEDS_DIR)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    if (name.starts_with("valid_")) {
      EXPECT_NO_THROW(parseCubeLut(entry.path()));
    } else {
      EXPECT_THROW(parseCubeLut(entry.path()), LutError);
    }
  }
}

}  // namespace
}  // namespace nrv::imaging
