/*
 * Turns a text style into a font and a colour. One switch holds the family role, size and weight
 * of each style, and both font overloads read it, so a size given by the caller changes nothing
 * but the size. The colour is decided apart from that table.
 */
#include "ui/theme/text_styles.h"

#include "ui/theme/font_catalog.h"
#include "ui/theme/theme_colors.h"

namespace nrv::ui {

namespace {

struct StyleTraits {
  FontRole role;
  int pixelSize;
  QFont::Weight weight;
};

StyleTraits styleTraits(TextStyle style) {
  switch (style) {
    case TextStyle::base:
      return {FontRole::sans, 25, QFont::Normal};
    case TextStyle::small:
      return {FontRole::sans, 15, QFont::Normal};
    case TextStyle::medium:
      return {FontRole::sans, 17, QFont::Normal};
    case TextStyle::large:
      return {FontRole::sans, 20, QFont::Normal};
    case TextStyle::light:
      return {FontRole::sans, 20, QFont::Thin};
    case TextStyle::accent:
      return {FontRole::accent, 25, QFont::Normal};
    case TextStyle::mono:
      return {FontRole::mono, 25, QFont::Normal};
    case TextStyle::monoLight:
      return {FontRole::mono, 25, QFont::Thin};
    case TextStyle::timecode:
      return {FontRole::mono, 35, QFont::Thin};
  }
  // Reached only by a value that is no enumerator, such as a cast integer; it gets the same traits
  // as base.
  return {FontRole::sans, 25, QFont::Normal};
}

}  // namespace

QFont textFont(TextStyle style) { return textFont(style, styleTraits(style).pixelSize); }

QFont textFont(TextStyle style, int pixelSize) {
  const StyleTraits traits = styleTraits(style);
  QFont font(fontFamily(traits.role));
  // Pixel sizes, unlike point sizes, do not scale with the screen's DPI.
  font.setPixelSize(pixelSize);
  font.setWeight(traits.weight);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QColor textColor(TextStyle style) {
  return style == TextStyle::accent ? colors::accentText : colors::onSurface;
}

}  // namespace nrv::ui
