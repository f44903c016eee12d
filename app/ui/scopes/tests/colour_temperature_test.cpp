// The chromaticity diagram's curves at the points the colour science gives for them.
#include "ui/scopes/model/colour_temperature.h"
#include "ui/scopes/painters/chromaticity_diagram_painter.h"

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

// The expected values have five decimals; the tolerance allows five units in the last one.
void expectNear(core::PointF seen, core::PointF expected) {
  EXPECT_NEAR(seen.x, expected.x, 5e-5);
  EXPECT_NEAR(seen.y, expected.y, 5e-5);
}

TEST(SpectralLocus, RunsFromBlueThroughGreenToRed) {
  const auto locus = spectralLocus();
  ASSERT_EQ(locus.size(), 79u);
  expectNear(locus.front(), {0.16972, 0.00868});
  expectNear(locus.back(), {0.72241, 0.27759});
  // The highest y is the green tip of the curve, so this fixes its middle as the checks above fix
  // its ends.
  const auto highest =
      std::max_element(locus.begin(), locus.end(), [](auto a, auto b) { return a.y < b.y; });
  expectNear(*highest, {0.10349, 0.82375});
}

TEST(ColourTemperatureLocus, HasThreeBandsOfTemperatures) {
  const auto table = colourTemperatureLocusTable();
  ASSERT_EQ(table.size(), 125u);
  // The rows sit at the band edges: entries 0 to 24 end at 2500 K, 25 to 99 run from 2501 K to
  // 8000 K, and the last 25 end at 25000 K. A wrong step or count in a band shifts the rows after
  // it.
  const std::vector<std::pair<std::size_t, LocusEntry>> rows{{0, {1668, {0.56453, 0.40293}}},
                                                             {24, {2500, {0.47646, 0.41372}}},
                                                             {25, {2501, {0.47637, 0.41370}}},
                                                             {99, {8000, {0.29523, 0.30481}}},
                                                             {124, {25000, {0.25247, 0.25225}}}};
  for (const auto& [index, entry] : rows) {
    SCOPED_TRACE(entry.kelvin);
    EXPECT_DOUBLE_EQ(table[index].kelvin, entry.kelvin);
    expectNear(table[index].chromaticity, entry.chromaticity);
  }
}

TEST(ColourTemperatureLocus, TheNearestPointIsPlainlyTheNearest) {
  const auto table = colourTemperatureLocusTable();
  // D65 is nearest the 6365 K entry by distance, not the 6514 K one nearest 6504 K.
  const auto atD65 = nearestLocusIndex(table, {0.3127, 0.329});
  ASSERT_TRUE(atD65);
  EXPECT_EQ(colourTemperatureText(table[*atD65].kelvin), QStringLiteral("6365K"));
  EXPECT_TRUE(nearestLocusIndex(table, {0.9, 0.9})) << "far outside: still the nearest point";
  EXPECT_FALSE(nearestLocusIndex(table.first(1), {0.3, 0.3})) << "one point is no locus";
  // Both entries share one chromaticity, so their distances are equal; a search that let an equal
  // distance replace the earlier find would return 1.
  const std::vector<LocusEntry> tie{{2000, {0.4, 0.4}}, {3000, {0.4, 0.4}}};
  EXPECT_EQ(nearestLocusIndex(tie, {0.1, 0.1}), 0u) << "a tie goes to the lower temperature";
}

// The two corners fix the scale and direction: 0.9 spans 256 pixels on each axis, and y grows
// upwards from 266 to 10.
TEST(ChromaticityDiagram, PointsLieInThePlotFrame) {
  EXPECT_EQ(chromaticityDiagramPoint({0.0, 0.0}), QPointF(10, 266));
  EXPECT_EQ(chromaticityDiagramPoint({0.9, 0.9}), QPointF(266, 10));
}

}  // namespace
}  // namespace nrv::ui
