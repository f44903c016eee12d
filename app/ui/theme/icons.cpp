/*
 * Draws the interface's icons as characters of an icon font. One table ties each icon to a code
 * point in a source font and to the glyph drawn for it. iconForCodePoint reads the table from
 * source code point to icon, iconGlyph from icon to glyph. paintIcon draws that glyph with
 * iconFont, and iconPixmap runs paintIcon on a transparent pixmap. The icon family must be known
 * to Qt's font database before anything is painted, or Qt substitutes another font.
 */
#include "ui/theme/icons.h"

#include "ui/theme/font_catalog.h"

#include <QPainter>

#include <array>

namespace nrv::ui {

namespace {

// A row holds two separate code points: sourceCodePoint belongs to sourceFont and is only searched
// for, while glyph belongs to the icon font and is what gets drawn. The glyph's second value is a
// rotation in degrees: splitVertical is 0xEA16 turned by 90, splitHorizontal the same glyph
// unturned.
struct IconEntry {
  Icon icon;
  IconFont sourceFont;
  char32_t sourceCodePoint;
  IconGlyph glyph;
};

// Material Icons glyphs: remove U+E15B, crop_square U+E3C6, close U+E5CD, height U+EA16,
// tune U+E429; the toolbar's by their Material names in the comments.
constexpr std::array<IconEntry, 50> kIcons{{
    {Icon::minimize, IconFont::material, 63680, {0xE15B, 0}},
    {Icon::maximizeRestore, IconFont::fluentRegular, 62771, {0xE3C6, 0}},
    {Icon::close, IconFont::material, 63047, {0xE5CD, 0}},
    {Icon::splitVertical, IconFont::fluentFilled, 57662, {0xEA16, 90}},
    {Icon::splitHorizontal, IconFont::fluentFilled, 57660, {0xEA16, 0}},
    {Icon::options, IconFont::material, 0xE429, {0xE429, 0}},
    {Icon::toolbarCollapse, IconFont::material, 0xF63B, {0xE5CB, 0}},         // chevron_left
    {Icon::toolbarExpand, IconFont::material, 0xF71F, {0xE5CC, 0}},           // chevron_right
    {Icon::toolbarToggle, IconFont::fluentRegular, 0xF82F, {0xE9BD, 0}},      // menu_open
    {Icon::selectSource, IconFont::fluentRegular, 0xF84D, {0xE890, 0}},       // input
    {Icon::captureStill, IconFont::fluentRegular, 0xF48C, {0xE439, 0}},       // add_a_photo
    {Icon::frameBrowser, IconFont::fluentRegular, 0xF489, {0xE413, 0}},       // photo_library
    {Icon::disableOverlay, IconFont::fluentRegular, 0xF498, {0xE53C, 0}},     // layers_clear
    {Icon::splitTopBottom, IconFont::fluentRegular, 0xEB5A, {0xE947, 0}},     // horizontal_split
    {Icon::splitLeftRight, IconFont::fluentRegular, 0xEB61, {0xE949, 0}},     // vertical_split
    {Icon::flipTopBottom, IconFont::fluentRegular, 0xE633, {0xE8D5, 0}},      // swap_vert
    {Icon::flipLeftRight, IconFont::fluentRegular, 0xE62D, {0xE8D4, 0}},      // swap_horiz
    {Icon::rectangleMask, IconFont::fluentRegular, 0xF331, {0xE3C2, 0}},      // crop_free
    {Icon::resetMask, IconFont::fluentRegular, 0xF1A0, {0xE8B3, 0}},          // restore
    {Icon::alphaGrid, IconFont::fluentRegular, 0xF75E, {0xE3EC, 0}},          // grid_on
    {Icon::zebra, IconFont::fluentRegular, 0xF754, {0xE421, 0}},              // texture
    {Icon::falseColor, IconFont::fluentRegular, 0xF2F6, {0xE40A, 0}},         // palette
    {Icon::timecode, IconFont::fluentRegular, 0xF2DE, {0xE425, 0}},           // timer
    {Icon::metadata, IconFont::fluentRegular, 0xE36A, {0xE873, 0}},           // description
    {Icon::colorFilter, IconFont::fluentRegular, 0xEE38, {0xE3B7, 0}},        // color_lens
    {Icon::colorPicker, IconFont::fluentRegular, 0xE5FE, {0xE3B8, 0}},        // colorize
    {Icon::focusAssist, IconFont::fluentRegular, 0xF104, {0xE3B4, 0}},        // center_focus_strong
    {Icon::settings, IconFont::fluentRegular, 0xF6AA, {0xE8B8, 0}},           // settings
    {Icon::logs, IconFont::fluentRegular, 0xE35B, {0xE8D2, 0}},               // subject
    {Icon::fullscreenEnter, IconFont::fluentRegular, 0xE685, {0xE5D0, 0}},    // fullscreen
    {Icon::fullscreenExit, IconFont::fluentRegular, 0xE688, {0xE5D1, 0}},     // fullscreen_exit
    {Icon::lut, IconFont::fluentRegular, 0xE54C, {0xE3D3, 0}},                // filter
    {Icon::keyboardShortcuts, IconFont::fluentRegular, 0xF4B9, {0xE312, 0}},  // keyboard
    {Icon::refresh, IconFont::material, 0xE5D5, {0xE5D5, 0}},                 // refresh
    {Icon::openFolder, IconFont::material, 0xE2C8, {0xE2C8, 0}},              // folder_open
    {Icon::addFolder, IconFont::material, 0xE2CC, {0xE2CC, 0}},               // create_new_folder
    {Icon::datedFolder, IconFont::material, 0xE878, {0xE878, 0}},             // event
    {Icon::namedFolder, IconFont::material, 0xE2C7, {0xE2C7, 0}},             // folder
    {Icon::confirm, IconFont::material, 0xE5CA, {0xE5CA, 0}},                 // check
    {Icon::removeStill, IconFont::material, 0xE14C, {0xE14C, 0}},             // clear
    {Icon::exportStill, IconFont::material, 0xE2C4, {0xE2C4, 0}},             // file_download
    {Icon::help, IconFont::material, 0xE8FD, {0xE8FD, 0}},                    // help_outline
    {Icon::changelog, IconFont::material, 0xE889, {0xE889, 0}},               // history
    {Icon::documentation, IconFont::material, 0xE02F, {0xE02F, 0}},           // library_books
    {Icon::community, IconFont::material, 0xE0BF, {0xE0BF, 0}},               // forum
    {Icon::homepage, IconFont::material, 0xE88A, {0xE88A, 0}},                // home
    {Icon::about, IconFont::material, 0xE88F, {0xE88F, 0}},                   // info_outline
    {Icon::privacyPolicy, IconFont::material, 0xE32A, {0xE32A, 0}},           // security
    {Icon::licenceAgreement, IconFont::material, 0xE90E, {0xE90E, 0}},        // gavel
    {Icon::thirdPartyLicences, IconFont::material, 0xE90C, {0xE90C, 0}},      // copyright
}};

// The first matching row wins. An icon added to the enum without a row here would be drawn as the
// first row, minimize, with no error.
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

// Font and code point must both match, since a number alone does not identify an icon: 57662 in
// fluentFilled gives splitVertical, but in material it gives nothing.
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
  // Qt does not accept a pixel size of zero or less, so a tiny or empty box still asks for 1.
  // Other sizes are rounded: 13.6 becomes 14.
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Fits the glyph to the shorter side of the box and centres it, so a box of 40 by 24 gets a 24
// pixel glyph. The painter must be active; its font, pen and transform are put back before
// returning.
void paintIcon(QPainter& painter, const QRectF& box, Icon icon, const QColor& colour) {
  const IconGlyph glyph = iconGlyph(icon);
  const qreal size = std::min(box.width(), box.height());
  const char32_t codePoint = glyph.codePoint;
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(iconFont(size));
  painter.setPen(colour);
  // Moving the origin to the centre of the box must come before the rotation, so that the glyph
  // turns about its own middle. The other way round, a rotated icon would land away from its box.
  painter.translate(box.center());
  painter.rotate(glyph.rotationDeg);
  // A square around the new origin. For a box at (10, 0) of 40 by 24 the centre is (30, 12), and
  // the square from -12 to 12 covers 18 to 42 across and 0 to 24 down.
  const QRectF glyphBox(-size / 2, -size / 2, size, size);
  // The length of 1 is needed because codePoint is a single value with no terminator after it.
  painter.drawText(glyphBox, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
  painter.restore();
}

// pixelSize is in logical pixels. A size of 24 at a ratio of 1.5 allocates 36 by 36 device pixels,
// while the painting below still works in 24 by 24 coordinates.
QPixmap iconPixmap(Icon icon, int pixelSize, const QColor& colour, qreal devicePixelRatio) {
  QPixmap pixmap(QSize(pixelSize, pixelSize) * devicePixelRatio);
  // Set before the painter is opened, because the painter takes its scale from the pixmap.
  pixmap.setDevicePixelRatio(devicePixelRatio);
  // A new pixmap starts with undefined contents, so it is cleared before the glyph is drawn over
  // it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintIcon(painter, QRectF(0, 0, pixelSize, pixelSize), icon, colour);
  return pixmap;
}

}  // namespace nrv::ui
