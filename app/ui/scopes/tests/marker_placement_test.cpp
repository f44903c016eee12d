// What the picture's keys and pointer do to the markers, and where the legend draws them.
#include "ui/scopes/markers/marker_placement.h"
#include "ui/scopes/markers/marker_painters.h"
#include "ui/scopes/markers/marker_palette.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace nrv::ui {
namespace {

using core::ColorPickerData;
using core::PointF;

// Each axis is clamped on its own: (-30, 250) in 400 x 200 gives 0 for x, and 250 / 200 = 1.25 is
// cut to 1 for y. An area without width gives (0, 0) for both axes.
TEST(MarkerPlacement, APointerOutsideThePictureStaysOnItsEdge) {
  const QSizeF area(400, 200);
  EXPECT_EQ(relativePointerPosition({100, 50}, area), (PointF{0.25, 0.25}));
  EXPECT_EQ(relativePointerPosition({-30, 250}, area), (PointF{0.0, 1.0}));
  EXPECT_EQ(relativePointerPosition({900, -1}, area), (PointF{1.0, 0.0}));
  EXPECT_EQ(relativePointerPosition({10, 10}, QSizeF(0, 200)), (PointF{0.0, 0.0}));
}

// Position 1.0 times 1920 is 1920, one past the last column, so it is held at 1919. 0.9999 * 1080
// = 1079.89 must give 1079. QSize() is -1 x -1, and even then the result may not be negative.
TEST(MarkerPlacement, TheRightAndBottomEdgesSampleTheLastPixel) {
  const QSize texture(1920, 1080);
  EXPECT_EQ(texturePixelAt({1.0, 1.0}, texture), QPoint(1919, 1079));
  EXPECT_EQ(texturePixelAt({0.0, 0.0}, texture), QPoint(0, 0));
  EXPECT_EQ(texturePixelAt({0.5, 0.9999}, texture), QPoint(960, 1079));
  EXPECT_EQ(texturePixelAt({0.5, 0.5}, QSize()), QPoint(0, 0)) << "no frame yet";
}

TEST(MarkerPlacement, OnlyTheDigitsOneToNineAreMarkerKeys) {
  for (const auto& [text, number] : std::vector<std::pair<QString, std::optional<int>>>{
           {"1", 1}, {"9", 9}, {"0", std::nullopt}, {"a", std::nullopt}, {"", std::nullopt}}) {
    EXPECT_EQ(markerNumberForKey(text), number) << text.toStdString();
  }
}

TEST(MarkerPlacement, HoldMoveReleaseAndRemove) {
  std::vector<std::tuple<int, int, bool>> reads;
  // Returns the coordinates as red and green, so a marker's data shows which pixel was read, and
  // logs each call for the split case below.
  const MarkerPixelReader reader = [&](int x, int y, bool reference) {
    reads.emplace_back(x, y, reference);
    return core::PixelColor{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
  };
  core::ViewOptions options;
  // `options` is changed further down, and the split case expects `pictures` to see that change.
  const MarkerPictures pictures{options, QSize(200, 100), QSize(40, 20), reader};

  ColorPickerData data;
  data = afterPointerAt(data, {0.5, 0.5}, pictures);
  EXPECT_TRUE(data.markers.empty()) << "no key held: nothing placed";
  data = afterKeyPress(data, Qt::Key_5, "5");
  data = afterPointerAt(data, {0.5, 0.5}, pictures);
  data = afterKeyRelease(data);
  data = afterKeyPress(data, Qt::Key_2, "2");
  data = afterPointerAt(data, {0.1, 0.2}, pictures);
  data = afterKeyRelease(data);
  data = afterKeyPress(data, Qt::Key_5, "5");
  data = afterPointerAt(data, {0.25, 0.75}, pictures);
  ASSERT_EQ(data.markers.size(), 2u);
  EXPECT_EQ(data.markers[0].first, 5) << "moving 5 keeps the rows in the order 5, 2";
  EXPECT_EQ(data.markers[0].second.pos, (PointF{0.25, 0.75}));
  // Column 0.25 * 200 = 50 of the main picture, which the reader returned as red.
  EXPECT_EQ(data.markers[0].second.data.r, 50);
  EXPECT_EQ(data.markers[1].first, 2);

  // Works on a released copy; `data` itself still holds 5, which is why the next Backspace removes
  // that marker.
  EXPECT_EQ(afterKeyPress(afterKeyRelease(data), Qt::Key_Backspace, ""), afterKeyRelease(data))
      << "Backspace with no digit held does nothing";
  data = afterKeyPress(data, Qt::Key_Backspace, "");
  EXPECT_EQ(data.markers.size(), 1u);
  EXPECT_EQ(data.markers[0].first, 2);
  EXPECT_FALSE(data.selectedMarkerIndex);

  options.overlayEnabled = true;
  options.overlayMode = core::OverlayMode::splitVertical;
  options.splitPosition = 0.5;
  reads.clear();
  // With the split at 0.5, x = 0.25 falls on the reference side. The still is 40 x 20, so the read
  // is at column 0.25 * 40 = 10, and row 20 is held at 19.
  data = afterPointerAt(afterKeyPress(data, Qt::Key_2, "2"), {0.25, 1.0}, pictures);
  EXPECT_EQ(reads, (std::vector<std::tuple<int, int, bool>>{{10, 19, true}}))
      << "on the reference side the still is read at its own size, its last row at the edge";
}

TEST(MarkerPainters, TheLegendLineLiesAtTheMarkersLumaLevel) {
  // 16 is 0 IRE and 235 is 100 IRE; the legend spans -9 to 109 IRE from bottom to top.
  for (const auto& [luma, ire] :
       {std::pair{16, 0.0}, std::pair{235, 100.0}, std::pair{126, 50.2}}) {
    QImage image(82, 1180, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
      // The inner scope ends the painter before the image's pixels are read.
      QPainter painter(&image);
      ColorPickerData data;
      data.markers = {{4, {core::PixelColor{0, 0, 0, 255, static_cast<std::uint8_t>(luma)}, {}}}};
      paintLegendMarkers(painter, QSizeF(image.size()), data);
    }
    // 118 IRE over 1180 rows is ten rows per IRE: luma 126 is 110 / 219 = 50.2 IRE, which lies at
    // row 1180 - 592 = 588.
    const double expectedY = 1180.0 - 1180.0 * (ire + 9.0) / 118.0;
    int painted = -1;
    for (int y = 0; y < image.height() && painted < 0; ++y) {
      // Column 60 is well inside the line, column 20 left of its start at 82 / 3 = 27.3. If no row
      // matches, `painted` stays -1 and the check below fails.
      if (image.pixelColor(60, y) == markerColour(4)) painted = y;
    }
    EXPECT_NEAR(painted, expectedY, 1.5) << "luma " << luma;
    EXPECT_EQ(image.pixelColor(20, static_cast<int>(expectedY)), QColor(Qt::black))
        << "the line starts a third of the way in";
  }
}

TEST(MarkerPalette, ColoursAndText) {
  EXPECT_EQ(markerColour(1), QColor(0xFC, 0x03, 0x03));
  EXPECT_EQ(markerColour(9), QColor(0xFC, 0x03, 0x62));
  // The fourth value, 128, does not appear in the text; the U of 128 is the sixth.
  EXPECT_EQ(pixelColorText({7, 20, 255, 128, 16, 128, 240}),
            QStringLiteral("R: 7 G: 20 B: 255\nY: 16 U: 128 V: 240"));
}

}  // namespace
}  // namespace nrv::ui
