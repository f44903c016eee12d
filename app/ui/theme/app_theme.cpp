/*
 * Sets up the look of the whole application in one call: fonts, locale, palette, default font and
 * style sheet. The font files are loaded first, so that the default font set afterwards can
 * resolve to them. The font report goes back to the caller unchanged.
 */
#include "ui/theme/app_theme.h"

#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

namespace nrv::ui {

namespace {

// setColor without a colour group sets the active, inactive and disabled colours alike, so
// disabled text does not turn grey through this palette.
QPalette darkPalette() {
  QPalette palette;
  const QColor white = colors::onSurface;
  palette.setColor(QPalette::Window, colors::surface);
  palette.setColor(QPalette::WindowText, white);
  palette.setColor(QPalette::Base, colors::surface);
  palette.setColor(QPalette::AlternateBase, QColor(0x1E, 0x1E, 0x1E));
  palette.setColor(QPalette::Text, white);
  palette.setColor(QPalette::Button, colors::surface);
  palette.setColor(QPalette::ButtonText, white);
  palette.setColor(QPalette::BrightText, colors::error);
  palette.setColor(QPalette::Highlight, colors::entrySelected);
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::ToolTipBase, QColor(0x30, 0x30, 0x30));
  palette.setColor(QPalette::ToolTipText, white);
  palette.setColor(QPalette::Link, colors::secondary);
  palette.setColor(QPalette::PlaceholderText, colors::withOpacity(white, 0.5));
  return palette;
}

// Entries that follow the theme's state colour: focused, selected, otherwise plain white text.
QString sharedStyleRules() {
  // The focus rule stands after the selected rule and is equally specific, so an item that is both
  // gets the focus colour. name() gives "#rrggbb", which drops any alpha.
  return QStringLiteral(
             "QAbstractItemView { color: white; }"
             "QAbstractItemView::item:selected { background: %1; color: white; }"
             "QAbstractItemView::item:focus { background: %2; color: white; }"
             "QToolTip { color: white; background: #303030; border: none; }")
      .arg(colors::entrySelected.name(), colors::entryFocused.name());
}

}  // namespace

FontLoadReport applyApplicationTheme(QApplication& application) {
  FontLoadReport report = loadApplicationFonts();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // the only locale
  application.setPalette(darkPalette());
  application.setFont(textFont(TextStyle::small));
  application.setStyleSheet(sharedStyleRules());
  return report;
}

}  // namespace nrv::ui
