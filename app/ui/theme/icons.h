#pragma once
// The one table of icons. The interface names its icons by the code points of the icon fonts it
// was designed with; each maps here to a glyph of the Material Icons font that Debian ships
// (fonts-material-design-icons-iconfont), turned when the font only has the glyph the other way.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>

#include <optional>

class QPainter;

namespace nrv::ui {

// The icon fonts of the original design, by which icons are given.
enum class IconFont { material, fluentRegular, fluentFilled };

enum class Icon {
  minimize,
  maximizeRestore,
  close,
  splitVertical,    // handle of a left-right split
  splitHorizontal,  // handle of a top-bottom split
  options,          // opens a scope's options pop-up
  // Toolbar and keyboard shortcuts.
  toolbarCollapse,
  toolbarExpand,
  toolbarToggle,
  selectSource,
  captureStill,
  frameBrowser,
  disableOverlay,
  splitTopBottom,
  splitLeftRight,
  flipTopBottom,
  flipLeftRight,
  rectangleMask,
  resetMask,
  alphaGrid,
  zebra,
  falseColor,
  timecode,
  metadata,
  colorFilter,
  colorPicker,
  focusAssist,
  settings,
  logs,
  fullscreenEnter,
  fullscreenExit,
  lut,
  keyboardShortcuts,
  refresh,
  // Stills browser.
  openFolder,
  addFolder,
  datedFolder,
  namedFolder,
  confirm,
  // Still tile actions.
  removeStill,
  exportStill,
  // Help menu and information dialogs.
  help,
  changelog,
  documentation,
  community,
  homepage,
  about,
  privacyPolicy,
  licenceAgreement,
  thirdPartyLicences,
};

struct IconGlyph {
  char32_t codePoint;  // in the Material Icons font
  int rotationDeg;     // clockwise, applied about the glyph's centre

  friend bool operator==(const IconGlyph&, const IconGlyph&) = default;
};

IconGlyph iconGlyph(Icon icon);

// The icon the design gives by `codePoint` of `font`; nothing when the table has no such entry.
std::optional<Icon> iconForCodePoint(IconFont font, char32_t codePoint);

// The icon font at a pixel size.
QFont iconFont(qreal pixelSize);

// Paints the icon centred in `box`, as large as the box's shorter side.
void paintIcon(QPainter& painter, const QRectF& box, Icon icon, const QColor& colour);

// The icon as a square pixmap of `pixelSize` logical pixels at `devicePixelRatio`.
QPixmap iconPixmap(Icon icon, int pixelSize, const QColor& colour, qreal devicePixelRatio = 1.0);

}  // namespace nrv::ui
