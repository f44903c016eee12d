/*
 * Checks the picture's layout arithmetic and the colour matrix filter without opening a widget.
 * The layout cases compare rectangles worked out by hand; the filter cases run small images
 * through apply() and read the pixels back.
 */
#include "ui/main/picture/picture_geometry.h"
#include "ui/main/picture/color_matrix_filter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace nrv::ui {
namespace {

// In the last case 1920 x 1 counts as no frame, because the shorter side decides, so the reference
// size wins.
TEST(PictureSize, LiveThenReferenceThenFullHd) {
  struct Case {
    QSize live;
    QSize reference;
    QSize expected;
  };
  for (const Case c :
       {Case{{3840, 2160}, {1920, 1080}, {3840, 2160}}, Case{{1, 1}, {1280, 720}, {1280, 720}},
        Case{{1, 1}, {1, 1}, {1920, 1080}}, Case{{0, 0}, {0, 0}, {1920, 1080}},
        Case{{1920, 1}, {720, 576}, {720, 576}}}) {
    EXPECT_EQ(pictureSize(c.live, c.reference), c.expected)
        << c.live.width() << "x" << c.live.height();
  }
}

// The box is 360 x 16/9 = 640 wide and starts at (1000 - 640) / 2 = 180. At scale 1/3 the
// picture's far corner lands at 180 + 640 = 820.
TEST(FitPicture, AWideAreaGetsACentred16By9Box) {
  const PictureGeometry g = fitPicture(QRectF(0, 0, 1000, 360), {1920, 1080});
  EXPECT_EQ(g.box, QRectF(180, 0, 640, 360));
  EXPECT_EQ(g.picture, g.box);
  EXPECT_DOUBLE_EQ(g.scale, 640.0 / 1920.0);
  EXPECT_EQ(g.toView(QPointF(1920, 1080)), QPointF(820, 360));
}

// 640 / 800 is narrower than 16:9, so the box is the whole area and the width limits the scale to
// 1/3. The picture is 360 high and starts at 20 + 220 = 240.
TEST(FitPicture, ATallAreaContainsThePictureCentredVertically) {
  const PictureGeometry g = fitPicture(QRectF(10, 20, 640, 800), {1920, 1080});
  EXPECT_EQ(g.picture, QRectF(10, 20 + (800 - 360) / 2.0, 640, 360));
}

// The height limits the scale: 900 / 1080 = 5/6, less than 1600 / 1440. The width becomes 1200,
// leaving 200 on either side.
TEST(FitPicture, A4By3SourceIsPillarboxedInsideTheBox) {
  const PictureGeometry g = fitPicture(QRectF(0, 0, 1600, 900), {1440, 1080});
  EXPECT_EQ(g.box, QRectF(0, 0, 1600, 900));
  EXPECT_EQ(g.picture, QRectF(200, 0, 1200, 900));
}

TEST(FitPicture, AnEmptyAreaPlacesNothing) {
  const PictureGeometry g = fitPicture(QRectF(0, 0, 0, 500), {1920, 1080});
  EXPECT_TRUE(g.picture.isEmpty());
  EXPECT_EQ(g.scale, 0.0);
}

QImage onePixel(QRgb straight) {
  QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
  // setPixel() stores the value as it is in this format, so the colour has to be premultiplied
  // first.
  image.setPixel(0, 0, qPremultiply(straight));
  return image;
}

TEST(ColorMatrix, AppliesRowsAndOffsetsToStraightColour) {
  // Swap red and blue, add 10 to green (offset in 0..255 units), keep alpha.
  const core::ColorMatrix swap{0, 0, 1, 0, 0,   //
                               0, 1, 0, 0, 10,  //
                               1, 0, 0, 0, 0,   //
                               0, 0, 0, 1, 0};
  QImage image = onePixel(qRgba(200, 100, 50, 255));
  ColorMatrixFilter().apply(image, swap);
  EXPECT_EQ(image.pixel(0, 0), qRgba(50, 110, 200, 255));

  // Half-transparent pixels are filtered in straight colour, not in premultiplied values.
  QImage translucent = onePixel(qRgba(200, 100, 50, 128));
  ColorMatrixFilter().apply(translucent, swap);
  const QRgb result = qUnpremultiply(translucent.pixel(0, 0));
  // At alpha 128 one premultiplied step is about two straight levels, hence the tolerance of 2;
  // alpha itself must come back exactly.
  EXPECT_NEAR(qRed(result), 50, 2);
  EXPECT_NEAR(qGreen(result), 110, 2);
  EXPECT_NEAR(qBlue(result), 200, 2);
  EXPECT_EQ(qAlpha(result), 128);
}

// Indices count along rows of five: 0 is red's own factor, 6 green's, 14 blue's offset. From 100
// they give 400, clamped to 255; not a number, giving 0; and -200, clamped to 0.
TEST(ColorMatrix, ClampsAndTurnsNonNumbersIntoZero) {
  core::ColorMatrix matrix = core::identityColorMatrix;
  matrix[0] = 4.0;                                       // red overflows
  matrix[6] = std::numeric_limits<double>::quiet_NaN();  // green is no number
  matrix[14] = -300;                                     // blue offset below zero
  QImage image = onePixel(qRgba(100, 100, 100, 255));
  ColorMatrixFilter().apply(image, matrix);
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
}

TEST(ColorMatrix, EveryRowIsFilteredWhateverTheBandsAre) {
  const core::ColorMatrix invert{-1, 0, 0,  0, 255, 0, -1, 0, 0, 255,
                                 0,  0, -1, 0, 255, 0, 0,  0, 1, 0};
  // The heights include a single row and odd counts that do not split evenly into bands. Wrong
  // pixels are counted, so a failure reports once per height.
  for (const int rows : {1, 2, 7, 101, 1080}) {
    QImage image(5, rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 20, 30));
    ColorMatrixFilter().apply(image, invert);
    int wrong = 0;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < 5; ++x) {
        wrong += image.pixel(x, y) != qRgba(245, 235, 225, 255) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << rows << " rows";
  }
}

TEST(ColorMatrix, FalseColourOrAnOffFilterUsesTheIdentity) {
  core::ColorMatrix filter = core::identityColorMatrix;
  filter[0] = 0.5;
  EXPECT_EQ(pictureColorMatrix(true, filter, false), filter);
  EXPECT_TRUE(isIdentity(pictureColorMatrix(true, filter, true)));
  EXPECT_TRUE(isIdentity(pictureColorMatrix(false, filter, false)));
}

}  // namespace
}  // namespace nrv::ui
