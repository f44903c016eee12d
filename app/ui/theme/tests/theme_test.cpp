/*
 * Loads the application fonts once for the whole suite, then checks the theme by what Qt resolves
 * and paints rather than by what was requested. One test examines the shared load report; the font
 * and glyph tests rely on the load itself having happened. Icons are checked in three ways: the
 * font has the glyph, painting it leaves ink, and the design's font and code point lead back to
 * the icon.
 */
#include "ui/theme/font_catalog.h"
#include "ui/theme/icons.h"
#include "ui/theme/text_styles.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

class ThemeTest : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test, so the tests share one load and may run in any
  // order.
  static void SetUpTestSuite() { report_ = loadApplicationFonts(); }
  static inline FontLoadReport report_;
};

TEST_F(ThemeTest, EveryFamilyOfTheDesignIsAvailable) {
  EXPECT_TRUE(report_.complete()) << report_.missingFamilies.join(", ").toStdString();
  EXPECT_FALSE(report_.loadedFiles.isEmpty());
  // A report lists only the files its own call added, so this list is empty while the families
  // still count as available.
  const FontLoadReport again = loadApplicationFonts();
  EXPECT_TRUE(again.loadedFiles.isEmpty()) << "a second load must not add the files again";
  EXPECT_TRUE(again.complete());
}

TEST_F(ThemeTest, TextStylesResolveToTheirFamiliesAndWeights) {
  struct Case {
    TextStyle style;
    const char* family;
    int pixelSize;
    QFont::Weight weight;
  };
  const Case cases[] = {
      {TextStyle::base, "Open Sans", 25, QFont::Normal},
      {TextStyle::small, "Open Sans", 15, QFont::Normal},
      {TextStyle::medium, "Open Sans", 17, QFont::Normal},
      {TextStyle::large, "Open Sans", 20, QFont::Normal},
      {TextStyle::accent, "Roboto Condensed", 25, QFont::Normal},
      {TextStyle::mono, "JetBrains Mono", 25, QFont::Normal},
      {TextStyle::monoLight, "JetBrains Mono", 25, QFont::Thin},
      {TextStyle::timecode, "JetBrains Mono", 35, QFont::Thin},
  };
  for (const Case& c : cases) {
    // QFontInfo describes the font Qt really matched. The QFont itself would repeat the request,
    // and a missing family would go unnoticed.
    const QFontInfo info(textFont(c.style));
    // The streamed number is the enumerator's position, so a failure marked 8 means timecode.
    EXPECT_EQ(info.family().toStdString(), c.family) << static_cast<int>(c.style);
    EXPECT_EQ(info.pixelSize(), c.pixelSize) << static_cast<int>(c.style);
    EXPECT_EQ(info.weight(), c.weight) << static_cast<int>(c.style);
  }
  // Open Sans has no thin cut: the light style falls to its lightest face, never a bold one.
  const QFontInfo light(textFont(TextStyle::light));
  EXPECT_EQ(light.family(), QStringLiteral("Open Sans"));
  EXPECT_LE(light.weight(), QFont::Light);
  EXPECT_EQ(textColor(TextStyle::accent), QColor(0x9E, 0x9E, 0x9E));
}

TEST_F(ThemeTest, EveryIconIsAGlyphOfTheIconFont) {
  const QFontMetrics metrics(iconFont(24));
  for (Icon icon : {Icon::minimize, Icon::maximizeRestore, Icon::close, Icon::splitVertical,
                    Icon::splitHorizontal, Icon::options}) {
    const IconGlyph glyph = iconGlyph(icon);
    EXPECT_TRUE(metrics.inFontUcs4(glyph.codePoint))
        << std::hex << static_cast<unsigned>(glyph.codePoint);
    // Painted, the glyph leaves white pixels (not an empty box).
    const QImage image = iconPixmap(icon, 24, Qt::white).toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Only pixels more than half opaque count, which leaves out faint antialiased edges.
        inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
      }
    }
    // At the default pixel ratio the image is 24 x 24, so more than 10 of 576 pixels must be
    // inked.
    EXPECT_GT(inked, 10) << static_cast<int>(icon);
  }
}

TEST_F(ThemeTest, DesignCodePointsFindTheirIcons) {
  EXPECT_EQ(iconForCodePoint(IconFont::material, 63680), Icon::minimize);
  EXPECT_EQ(iconForCodePoint(IconFont::fluentRegular, 62771), Icon::maximizeRestore);
  EXPECT_EQ(iconForCodePoint(IconFont::material, 63047), Icon::close);
  EXPECT_EQ(iconForCodePoint(IconFont::fluentFilled, 57662), Icon::splitVertical);
  EXPECT_EQ(iconForCodePoint(IconFont::fluentFilled, 57660), Icon::splitHorizontal);
  // The same number finds splitVertical under fluentFilled above.
  EXPECT_EQ(iconForCodePoint(IconFont::material, 57662), std::nullopt)
      << "the font is part of the key";
}

TEST_F(ThemeTest, VerticalSplitHandleIsTheUpDownArrowTurned) {
  const QImage upDown = iconPixmap(Icon::splitHorizontal, 24, Qt::white).toImage();
  const QImage leftRight = iconPixmap(Icon::splitVertical, 24, Qt::white).toImage();
  // The up-down arrow is taller than wide; turned, it is wider than tall.
  auto inkBounds = [](const QImage& image) {
    // A default QRect is null, and uniting it with a pixel gives that pixel's rectangle. Without
    // ink the result stays 0 x 0, and the comparisons below fail because 0 is not greater than 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) > 128) {
          bounds |= QRect(x, y, 1, 1);
        }
      }
    }
    return bounds;
  };
  EXPECT_GT(inkBounds(upDown).height(), inkBounds(upDown).width());
  EXPECT_GT(inkBounds(leftRight).width(), inkBounds(leftRight).height());
}

}  // namespace
}  // namespace nrv::ui
