// Where the vectorscope's targets lie for each colour standard, and which standard the graticule
// is drawn for.
#include "ui/scopes/model/vectorscope_targets.h"
#include "ui/scopes/model/vectorscope_colour_standard.h"

#include <gtest/gtest.h>

#include <array>

namespace nrv::ui {
namespace {

using core::YUVColorSpaces;

// Expected positions for one standard. The arrays are matched by index with
// vectorscopeColourTargets, so their order must stay the same as that table's.
struct StandardTargets {
  YUVColorSpaces standard;
  // R, MG, B, CY, G, YL at 100 % and at 75 %.
  std::array<QPointF, 6> full;
  // These belong to the colour reduced to 75 % in whole 8-bit steps. For red, 191 / 255 of the
  // full distance of 112 is 83.9, so y is 128 - 83.9 = 44.1.
  std::array<QPointF, 6> seventyFive;
};

// The renderer's own target table: a flat bar of each colour encoded in the standard lands here.
const StandardTargets kTargets[] = {
    {YUVColorSpaces::bt601,
     {{{90.2, 16.0}, {202.2, 34.2}, {240.0, 146.2}, {165.8, 240.0}, {53.8, 221.8}, {16.0, 109.8}}},
     {{{99.7, 44.1}, {183.6, 57.8}, {211.9, 141.6}, {156.3, 211.9}, {72.4, 198.2}, {44.1, 114.4}}}},
    {YUVColorSpaces::bt709,
     {{{102.3, 16.0}, {214.3, 26.3}, {240.0, 138.3}, {153.7, 240.0}, {41.7, 229.7}, {16, 117.7}}},
     {{{108.8, 44.1},
       {192.7, 51.8},
       {211.9, 135.7},
       {147.2, 211.9},
       {63.3, 204.2},
       {44.1, 120.3}}}},
    {YUVColorSpaces::bt2020,
     {{{96.7, 16.0}, {208.7, 25.0}, {240.0, 137.0}, {159.3, 240.0}, {47.3, 231.0}, {16.0, 119.0}}},
     {{{104.6, 44.1},
       {188.5, 50.9},
       {211.9, 134.7},
       {151.4, 211.9},
       {67.5, 205.1},
       {44.1, 121.3}}}},
};

// Checks each colour at both strengths in all three standards. The table has one decimal, which
// can be off by 0.05, so the tolerance of 0.06 allows for the rounding and little more.
TEST(VectorscopeTargets, EveryTargetLiesWhereTheRendererPutsTheBar) {
  for (const StandardTargets& expected : kTargets) {
    for (std::size_t i = 0; i < vectorscopeColourTargets.size(); ++i) {
      const QColor colour = vectorscopeColourTargets[i].colour;
      const QPointF full = vectorscopeTargetPosition(colour, expected.standard);
      const QPointF reduced =
          vectorscopeTargetPosition(seventyFivePercentOf(colour), expected.standard);
      // Names the colour and the standard in a failure message, which the bare coordinates inside
      // the loops would not reveal.
      SCOPED_TRACE(std::string(vectorscopeColourTargets[i].label) + " in " +
                   colourStandardLabel(expected.standard).toStdString());
      EXPECT_NEAR(full.x(), expected.full[i].x(), 0.06);
      EXPECT_NEAR(full.y(), expected.full[i].y(), 0.06);
      EXPECT_NEAR(reduced.x(), expected.seventyFive[i].x(), 0.06);
      EXPECT_NEAR(reduced.y(), expected.seventyFive[i].y(), 0.06);
    }
  }
}

// Pins one target more tightly than the table can. Red contributes 0.2126 to BT.709 luma, so x is
// 128 - 224 * 0.2126 / 1.8556 = 102.34, while y reaches the limit of 128 - 112 = 16.
TEST(VectorscopeTargets, RedIn709AndItsSeventyFivePercentColour) {
  const QPointF red = vectorscopeTargetPosition(QColor(255, 0, 0), YUVColorSpaces::bt709);
  EXPECT_NEAR(red.x(), 102.34, 0.005);
  EXPECT_NEAR(red.y(), 16.0, 0.005);
  // 255 * 0.75 is 191.25, which becomes 191; channels at zero stay at zero.
  EXPECT_EQ(seventyFivePercentOf(QColor(255, 0, 0)), QColor(191, 0, 0));
  EXPECT_EQ(seventyFivePercentOf(QColor(255, 255, 0)), QColor(191, 191, 0));
}

// Equal red, green and blue carry no colour difference, so the point stays at 128, 128 whatever
// the standard's weights are.
TEST(VectorscopeTargets, NeutralColoursSitAtTheCentre) {
  for (YUVColorSpaces standard :
       {YUVColorSpaces::bt601, YUVColorSpaces::bt709, YUVColorSpaces::bt2020}) {
    // Black, middle grey and white show that brightness alone does not move the point.
    for (int level : {0, 128, 255}) {
      const QPointF p = vectorscopeTargetPosition(QColor(level, level, level), standard);
      EXPECT_NEAR(p.x(), 128.0, 0.01);
      EXPECT_NEAR(p.y(), 128.0, 0.01);
    }
  }
}

// One row of settings and frame size with the standard and label they must give. An override of
// none leaves the decision to the frame size.
struct StandardCase {
  core::nrv_rocl_colorspace_e override;
  double width;
  double height;
  YUVColorSpaces expected;
  const char* label;
};

TEST(VectorscopeColourStandard, OverrideWinsElseTheFrameSizeDecides) {
  using enum core::nrv_rocl_colorspace_e;
  // The sizes probe the limits. 720 x 576 is still BT.601, while 721 x 480 is BT.709 because of
  // one pixel more in width. 1920 x 1080 is still BT.709, while one line more makes BT.2020. The
  // last three rows pair each override with a size that would choose another standard by itself.
  const StandardCase cases[] = {
      {nrv_rocl_colorspace_none, 1920, 1080, YUVColorSpaces::bt709, "BT.709"},
      {nrv_rocl_colorspace_none, 3840, 2160, YUVColorSpaces::bt2020, "BT.2020"},
      {nrv_rocl_colorspace_none, 720, 576, YUVColorSpaces::bt601, "BT.601"},
      {nrv_rocl_colorspace_none, 721, 480, YUVColorSpaces::bt709, "BT.709"},
      {nrv_rocl_colorspace_none, 1920, 1081, YUVColorSpaces::bt2020, "BT.2020"},
      {nrv_rocl_colorspace_none, 0, 0, YUVColorSpaces::bt601, "BT.601"},  // no source yet
      {nrv_rocl_colorspace_bt601, 3840, 2160, YUVColorSpaces::bt601, "BT.601"},
      {nrv_rocl_colorspace_bt709, 720, 576, YUVColorSpaces::bt709, "BT.709"},
      {nrv_rocl_colorspace_bt2020, 1280, 720, YUVColorSpaces::bt2020, "BT.2020"},
  };
  for (const StandardCase& c : cases) {
    // Settings and stats are built afresh for each row, so no override or size carries over to the
    // next.
    core::AppSettings settings;
    settings.colorSpaceOverride = c.override;
    core::SourceStats stats;
    stats.frameSize = {c.width, c.height};
    const YUVColorSpaces standard = vectorscopeColourStandard(settings, stats);
    EXPECT_EQ(standard, c.expected) << c.width << " x " << c.height;
    EXPECT_EQ(colourStandardLabel(standard).toStdString(), c.label);
  }
}

}  // namespace
}  // namespace nrv::ui
