// The matrix cells' rules as a table: what typing leaves in a cell, how a stored value shows,
// and what a commit stores.
#include "ui/menus/matrix_cell_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nrv::ui {
namespace {

struct EditCase {
  const char* typed;
  bool offset;
  std::optional<CellEdit> expected;  // none: refused
};

TEST(MatrixCellRules, TypingIsCheckedAsTheUserGoes) {
  const std::vector<EditCase> cases{
      {"", false, CellEdit{"0", 1, true}},
      {"", true, CellEdit{"0", 1, true}},
      {".", false, CellEdit{"0.", 2, false}},
      {"-", false, CellEdit{"-", 1, false}},
      {"-", true, std::nullopt},
      {"1.5", false, CellEdit{"1.5", 3, false}},
      {"-0.25", false, CellEdit{"-0.25", 5, false}},
      {"2.", false, CellEdit{"2.", 2, false}},
      {"abc", false, std::nullopt},
      {"abc", true, std::nullopt},
      {"1.2.3", false, std::nullopt},
      {"nan", false, std::nullopt},
      {"inf", false, std::nullopt},
      {"-inf", false, std::nullopt},
      {"1e999", false, std::nullopt},  // beyond a double: an infinity
      {"1e39", false, std::nullopt},   // beyond what the settings hold (a float)
      {" 1", false, std::nullopt},
      {"300", true, CellEdit{"255", 3, false}},
      {"-4", true, CellEdit{"0", 1, false}},
      {"128", true, CellEdit{"128", 3, false}},
      {"12.5", true, std::nullopt},
      {"99999999999999999999999", true, std::nullopt},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(acceptCellEdit(QString::fromUtf8(c.typed), c.offset), c.expected)
        << '"' << c.typed << "\" offset=" << c.offset;
  }
}

TEST(MatrixCellRules, StoredValuesShowWithThreeDecimalsOrAsWholeOffsets) {
  EXPECT_EQ(cellText(1.0, false), "1.000");
  EXPECT_EQ(cellText(0.2126, false), "0.213");
  EXPECT_EQ(cellText(-1.0, false), "-1.000");
  EXPECT_EQ(cellText(std::numeric_limits<double>::quiet_NaN(), false), "NaN");
  EXPECT_EQ(cellText(255.0, true), "255");
  EXPECT_EQ(cellText(0.0, true), "0");
}

TEST(MatrixCellRules, ACommitStoresOnlyFiniteNumbers) {
  struct Case {
    const char* text;
    bool offset;
    std::optional<double> expected;
  };
  const std::vector<Case> cases{
      {"1.5", false, 1.5},          {"-", false, std::nullopt},   {"0.", false, 0.0},
      {"nan", false, std::nullopt}, {"inf", false, std::nullopt}, {"17", true, 17.0},
      {"300", true, 255.0},         {"1.5", true, std::nullopt},  {"", false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readCell(QString::fromUtf8(c.text), c.offset), c.expected)
        << '"' << c.text << "\" offset=" << c.offset;
  }
}

}  // namespace
}  // namespace nrv::ui
