#include "ui/theme/icons.h"

#include "ui/theme/font_catalog.h"

#include <QPainter>

#include <array>

namespace nrv::ui {

namespace {

struct IconEntry {
  Icon icon;
  IconFont sourceFont;
  char32_t sourceCodePoint;
  IconGlyph glyph;
};

// Material Icons glyphs: remove U+E15B, crop_square U+E3C6, close U+E5CD, height U+EA16.
constexpr std::array<IconEntry, 5> kIcons{{
    {Icon::minimize, IconFont::material, 63680, {0xE15B, 0}},
    {Icon::maximizeRestore, IconFont::fluentRegular, 62771, {0xE3C6, 0}},
    {Icon::close, IconFont::material, 63047, {0xE5CD, 0}},
    {Icon::splitVertical, IconFont::fluentFilled, 57662, {0xEA16, 90}},
    {Icon::splitHorizontal, IconFont::fluentFilled, 57660, {0xEA16, 0}},
}};

const IconEntry& entryFor(Icon icon) {
  for (const IconEntry& entry : kIcons) {
    if (entry.icon == icon) {
      return entry;
    }
  }
  return kIcons.front();  // unreachable: every Icon has a row
}

}  // namespace

IconGlyph iconGlyph(Icon icon) { return entryFor(icon).glyph; }

std::optional<Icon> iconForCodePoint(IconFont font, char32_t codePoint) {
  for (const IconEntry& entry : kIcons) {
    if (entry.sourceFont == font && entry.sourceCodePoint == codePoint) {
      return entry.icon;
    }
  }
  return std::nullopt;
}

QFont iconFont(qreal pixelSize) {
  QFont font(fontFamily(FontRole::icons));
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void paintIcon(QPainter& painter, const QRectF& box, Icon icon, const QColor& colour) {
  const IconGlyph glyph = iconGlyph(icon);
  const qreal size = std::min(box.width(), box.height());
  const char32_t codePoint = glyph.codePoint;
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(iconFont(size));
  painter.setPen(colour);
  painter.translate(box.center());
  painter.rotate(glyph.rotationDeg);
  const QRectF glyphBox(-size / 2, -size / 2, size, size);
  painter.drawText(glyphBox, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
  painter.restore();
}

QPixmap iconPixmap(Icon icon, int pixelSize, const QColor& colour, qreal devicePixelRatio) {
  QPixmap pixmap(QSize(pixelSize, pixelSize) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintIcon(painter, QRectF(0, 0, pixelSize, pixelSize), icon, colour);
  return pixmap;
}

}  // namespace nrv::ui
