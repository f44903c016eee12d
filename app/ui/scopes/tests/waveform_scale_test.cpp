// The waveform scales against their tables: how many lines, where they lie and which carry
// which label, for every scope kind and scale type; and the painter's lines and labels on the
// 600 x 276 canvas.
#include "ui/scopes/model/waveform_scale.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/painters/waveform_scale_painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

namespace nrv::ui {
namespace {

using core::ScopeTypes;
using core::WFScaleTypes;

// One row of the expected table. A row names only the lines that carry a label; since the test
// compares whole maps, a label on a line not listed here fails just as a missing one does.
struct ScaleCase {
  const char* name;
  ScopeTypes kind;
  WFScaleTypes scaleType;
  int lineCount;
  std::map<int, QString> labels;  // line index -> text
  // Positions of the first and last line, on the axis that runs down the canvas. The lines between
  // them are checked only for their order and labels, not for their exact place.
  double firstU;
  double lastU;
  // In the table this is true just for the two rows whose lines run from kVideoTop to
  // kVideoBottom, and false where they run from 0 to 256.
  bool marksFullCodeRange;
  bool parade;
};

const double kVideoTop = 19.0;
// 256 * 219 / 255 is 219.86, so the percent lines of these scales cover 219.86 units, starting at
// 19.
const double kVideoBottom = 256.0 * 219.0 / 255.0 + 19.0;  // 238.86

const ScaleCase kScaleCases[] = {
    {"luma %",
     ScopeTypes::luma,
     WFScaleTypes::percentage,
     11,
     {{0, "100"}, {2, "80"}, {4, "60"}, {6, "40"}, {8, "20"}, {10, "0"}},
     kVideoTop,
     kVideoBottom,
     true,
     false},
    {"luma bits",
     ScopeTypes::luma,
     WFScaleTypes::bits,
     9,
     {{0, "256"}, {2, "192"}, {4, "128"}, {6, "64"}, {8, "0"}},
     0,
     256,
     false,
     false},
    {"RGB %",
     ScopeTypes::rgbOverlayed,
     WFScaleTypes::percentage,
     11,
     {{0, "100"}, {2, "80"}, {4, "60"}, {6, "40"}, {8, "20"}, {10, "0"}},
     0,
     256,
     false,
     false},
    {"RGB bits",
     ScopeTypes::rgbOverlayed,
     WFScaleTypes::bits,
     9,
     {{0, "256"}, {2, "192"}, {4, "128"}, {6, "64"}, {8, "0"}},
     0,
     256,
     false,
     false},
    {"RGB parade %",
     ScopeTypes::rgbParade,
     WFScaleTypes::percentage,
     11,
     {{0, "100"}, {2, "80"}, {4, "60"}, {6, "40"}, {8, "20"}, {10, "0"}},
     0,
     256,
     false,
     true},
    {"YUV parade %",
     ScopeTypes::yuvParade,
     WFScaleTypes::percentage,
     11,
     {{0, "50"},
      {1, "40"},
      {2, "30"},
      {3, "20"},
      {4, "10"},
      {5, "0"},
      {6, "-10"},
      {7, "-20"},
      {8, "-30"},
      {9, "-40"},
      {10, "-50"}},
     kVideoTop,
     kVideoBottom,
     true,
     true},
    {"YUV parade bits",
     ScopeTypes::yuvParade,
     WFScaleTypes::bits,
     9,
     {{0, "128"},
      {1, "96"},
      {2, "64"},
      {3, "32"},
      {4, "0"},
      {5, "-32"},
      {6, "-64"},
      {7, "-96"},
      {8, "-128"}},
     0,
     256,
     false,
     true},
    {"black level %",
     ScopeTypes::rgbBlackLevel,
     WFScaleTypes::percentage,
     16,
     {{0, "15"}, {3, "12"}, {6, "9"}, {9, "6"}, {12, "3"}, {15, "0"}},
     0,
     256,
     false,
     false},
    {"black level bits",
     ScopeTypes::rgbBlackLevel,
     WFScaleTypes::bits,
     20,
     {{1, "36"}, {4, "30"}, {7, "24"}, {10, "18"}, {13, "12"}, {16, "6"}, {19, "0"}},
     0,
     256,
     false,
     false},
};

class WaveformScaleTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WaveformScaleTable, LinesAndLabelsFollowTheTable) {
  const ScaleCase& c = GetParam();
  const WaveformScale scale = waveformScale(c.kind, c.scaleType);
  // An assertion, not an expectation: front(), back() and the indexing below are undefined when
  // the scale has fewer lines than the row says, so the test has to stop here.
  ASSERT_EQ(static_cast<int>(scale.lines.size()), c.lineCount);
  EXPECT_NEAR(scale.lines.front().u, c.firstU, 1e-9);
  EXPECT_NEAR(scale.lines.back().u, c.lastU, 1e-9);
  // Rebuilt from the scale with the line index as key, so that a right text on the wrong line
  // shows up as a difference.
  std::map<int, QString> labels;
  for (int i = 0; i < c.lineCount; ++i) {
    if (scale.lines[static_cast<std::size_t>(i)].label) {
      labels[i] = *scale.lines[static_cast<std::size_t>(i)].label;
    }
    if (i > 0) {
      // The comparison is strict, so two lines at the same place fail as well as two in the wrong
      // order.
      EXPECT_LT(scale.lines[static_cast<std::size_t>(i - 1)].u,
                scale.lines[static_cast<std::size_t>(i)].u);
    }
  }
  EXPECT_EQ(labels, c.labels);
  EXPECT_EQ(scale.marksFullCodeRange, c.marksFullCodeRange);
  EXPECT_EQ(scale.parade, c.parade);
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndScale, WaveformScaleTable, ::testing::ValuesIn(kScaleCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& param) {
                           std::string name = param.param.name;
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, and the names must differ. "luma %" becomes "luma"
                           // and "luma bits" becomes "lumabits"; two rows that differ only in
                           // spaces or signs would clash.
                           std::erase_if(name, [](char c) {
                             // The cast matters because std::isalnum is undefined for a negative
                             // char.
                             return !std::isalnum(static_cast<unsigned char>(c));
                           });
                           return name;
                         });

// Panels 0 and 2 have the same kind and panel 1 another. The settings are written by kind, not by
// panel, so the outer two must give equal options while the middle one keeps its own.
TEST(WaveformScaleOptions, PanelsOfOneKindShareItsSettings) {
  core::AppSettings settings;
  settings.scopeLayout = {ScopeTypes::yuvParade, ScopeTypes::luma, ScopeTypes::yuvParade};
  settings.scaleEnabled[core::enumIndex(ScopeTypes::yuvParade)] = false;
  settings.scaleTypes[core::enumIndex(ScopeTypes::yuvParade)] = WFScaleTypes::bits;
  const WaveformScaleOptions first = waveformScaleOptions(settings, 0);
  EXPECT_EQ(first, waveformScaleOptions(settings, 2));
  EXPECT_EQ(first.kind, ScopeTypes::yuvParade);
  EXPECT_FALSE(first.labelsEnabled);
  EXPECT_EQ(first.scaleType, WFScaleTypes::bits);
  // Nothing above touched the luma entry, so this also pins the default: labels are on.
  EXPECT_TRUE(waveformScaleOptions(settings, 1).labelsEnabled);
}

// The scale painted on a transparent 600 x 276 canvas.
QImage paintedScale(const WaveformScaleOptions& options) {
  QImage canvas(600, 276, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; without this fill the ink checks would read noise.
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  WaveformScalePainter(options).paint(painter);
  return canvas;
}

// Even the faintest antialiased trace counts as ink, so the checks for empty areas are strict.
bool inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 0; }

// The bottom and right of a QRect are its last row and column, hence the inclusive loops. The area
// must lie inside the image, because pixel() gives no meaningful value outside it.
bool anyInk(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (inked(image, x, y)) {
        return true;
      }
    }
  }
  return false;
}

TEST(WaveformScalePainter, LinesSpanTheTextureAndMoveWithTheLabels) {
  // Line 1 of the luma percent scale carries no label: u = 25.6 * 219 / 255 + 19, at y = u + 10.
  const int y = static_cast<int>(25.6 * 219.0 / 255.0 + 19.0 + 10.0);
  // The last two options switch the lines and the labels. y is 21.99 + 19 + 10 = 50.99, cut to row
  // 50. With labels on, the line fills columns 22 to 599, which is 578 pixels.
  const QImage labelled = paintedScale({ScopeTypes::luma, WFScaleTypes::percentage, true, true});
  EXPECT_FALSE(inked(labelled, 21, y));
  EXPECT_TRUE(inked(labelled, 22, y));
  EXPECT_TRUE(inked(labelled, 599, y));

  // Without labels the same 578 columns start 12 pixels further left, from 10 to 587.
  const QImage unlabelled = paintedScale({ScopeTypes::luma, WFScaleTypes::percentage, true, false});
  EXPECT_FALSE(inked(unlabelled, 9, y));
  EXPECT_TRUE(inked(unlabelled, 10, y));
  EXPECT_TRUE(inked(unlabelled, 587, y));
  EXPECT_FALSE(inked(unlabelled, 588, y));
  EXPECT_FALSE(anyInk(unlabelled, QRect(0, 0, 10, 276))) << "no labels left of the texture";
}

TEST(WaveformScalePainter, LabelsStandLeftOfTheirLinesOnlyWhenLabelled) {
  const QImage image = paintedScale({ScopeTypes::luma, WFScaleTypes::percentage, false, true});
  // "80" on line 2 (u = 62.97): drawn in the 20-wide box at (1, u).
  const double labelTop = 51.2 * 219.0 / 255.0 + 19.0;
  // 51.2 is two tenths of 256, and the top is cut to 62, so the box searched covers rows 62 to 75.
  EXPECT_TRUE(anyInk(image, QRect(1, static_cast<int>(labelTop), 20, 14)));
  // Line 1 has no label, and with lines off nothing lies right of the label column.
  const double unlabelledTop = 25.6 * 219.0 / 255.0 + 19.0;
  EXPECT_FALSE(anyInk(image, QRect(1, static_cast<int>(unlabelledTop) + 4, 20, 4)));
  EXPECT_FALSE(anyInk(image, QRect(22, 0, 578, 276)));
}

TEST(WaveformScalePainter, ParadesAreDividedIntoThirds) {
  const QImage parade = paintedScale({ScopeTypes::rgbParade, WFScaleTypes::percentage, true, true});
  // The overlay has the same percent scale but no dividers, so it shows that ink found at these
  // columns in the parade comes from the dividers.
  const QImage overlay =
      paintedScale({ScopeTypes::rgbOverlayed, WFScaleTypes::percentage, true, true});
  // The percent lines lie 25.6 apart from y = 10, so the nearest ones are at 86.8 and 112.4.
  const int y = 100;  // between two scale lines
  // A third of the 578 columns is 192.67, which puts the dividers at 214.67 and 407.33. Each may
  // ink either of the two columns around it, so x and x - 1 are both accepted.
  for (int x : {22 + 193, 22 + 386}) {
    EXPECT_TRUE(inked(parade, x, y) || inked(parade, x - 1, y)) << x;
    EXPECT_FALSE(anyInk(overlay, QRect(x - 1, y, 2, 1))) << x;
  }
  const QImage noLines =
      paintedScale({ScopeTypes::rgbParade, WFScaleTypes::percentage, false, true});
  // Columns 214 to 216 around the first divider: the dividers go away together with the lines,
  // even while the labels stay on.
  EXPECT_FALSE(anyInk(noLines, QRect(22 + 192, 90, 3, 20)));
}

}  // namespace
}  // namespace nrv::ui
