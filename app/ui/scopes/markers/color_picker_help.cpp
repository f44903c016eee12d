/*
 * Builds the title and hints once and manages a list of marker rows below them. setData compares
 * the marker numbers with the rows on show, then either refreshes the texts in place or builds the
 * rows anew through markerRow. Both paths rely on rowTexts_ having the order of the data's
 * markers. The buttons change no row themselves; they call the actions set from outside, and the
 * rows change when new data arrives.
 */
#include "ui/scopes/markers/color_picker_help.h"

#include "ui/controls/guarded_call.h"
#include "ui/scopes/markers/marker_palette.h"
#include "ui/theme/font_catalog.h"
#include "ui/theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nrv::ui {

namespace {

constexpr int kMargin = 8;
constexpr int kTitlePixelSize = 35;
constexpr int kHintPixelSize = 15;
constexpr int kHintWidth = 300;
constexpr int kButtonIconSize = 20;
const QColor kRemoveRed(0xF4, 0x43, 0x36);

QString span(const QString& text, const QString& style) {
  // Only the text is escaped; the style goes in as written and so must hold no double quote.
  // Passing both strings to one arg() call fills the two places in a single pass, so a percent
  // sign in one is not taken for a place marker.
  return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text.toHtmlEscaped());
}

// A thin monospaced label and its value, padded to three digits, in the value's colour.
QString labelledValue(const QString& label, int value, const QString& colour) {
  const QString mono = fontFamily(FontRole::mono);
  // With the zero padding 7 becomes 007 and 255 stays 255. In a monospaced font the values after
  // it therefore do not shift sideways as the samples change.
  return span(label,
              QStringLiteral("font-family:'%1'; font-weight:100; font-size:15px;").arg(mono)) +
         span(QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')),
              QStringLiteral("font-family:'%1'; font-size:20px; color:%2;").arg(mono, colour));
}

QLabel* textLabel(const QString& text, int pixelSize) {
  auto* label = new QLabel(text);
  QFont font(fontFamily(FontRole::sans));
  font.setPixelSize(pixelSize);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

QToolButton* iconButton(Icon icon, const QColor& colour, const QString& name) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setIcon(QIcon(iconPixmap(icon, kButtonIconSize, colour)));
  button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

// The rows' layout starts without a parent and passes to the column when it is added below, after
// the title and the hints.
ColorPickerHelp::ColorPickerHelp(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout) {
  setObjectName(QStringLiteral("colorPickerHelp"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(2 * kMargin);

  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(textLabel(QStringLiteral("Color Picker"), kTitlePixelSize));
  titleRow->addStretch(1);
  QToolButton* close = iconButton(Icon::close, Qt::white, QStringLiteral("closeColorPickerHelp"));
  // The action is looked up at the click, not here, so it can be set or replaced after
  // construction.
  connect(close, &QToolButton::clicked, this,
          [this] { callGuarded("closing the colour-picker help", close_); });
  titleRow->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(titleRow);

  for (const char* hint :
       {"Press and hold any number key while moving the mouse over the image to place a marker.",
        "Press \u232B while holding a number key to remove the marker."}) {
    // The second hint holds a character outside ASCII, so the bytes are decoded as UTF-8.
    QLabel* label = textLabel(QString::fromUtf8(hint), kHintPixelSize);
    label->setWordWrap(true);
    label->setFixedWidth(kHintWidth);
    column->addWidget(label);
  }
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(2 * kMargin);
  column->addLayout(rows_);
  // The first call finds built_ false and takes the rebuilding path with no markers, which leaves
  // an empty list and built_ true.
  setData({});
}

QString ColorPickerHelp::markerRowText(int markerNumber, const core::PixelColor& c) {
  // The number takes the marker's palette colour, the same one its marks are drawn in, so a row
  // can be matched to them. The text depends on the arguments alone, which lets setData compare it
  // with the text on show.
  const QString key = span(QStringLiteral("%1: ").arg(markerNumber),
                           QStringLiteral("font-weight:bold; font-size:20px; color:%1;")
                               .arg(markerColour(markerNumber).name()));
  return key + labelledValue(QStringLiteral("R:"), c.r, QStringLiteral("#FF0000")) +
         labelledValue(QStringLiteral(" G:"), c.g, QStringLiteral("#00FF00")) +
         labelledValue(QStringLiteral(" B:"), c.b, QStringLiteral("#8080FF")) +
         labelledValue(QStringLiteral(" A:"), c.a, QStringLiteral("#808080")) +
         QStringLiteral("<br>") +
         labelledValue(QStringLiteral(" Y:"), c.y, QStringLiteral("#FFFFFF")) +
         labelledValue(QStringLiteral(" U:"), c.u, QStringLiteral("#3630EC")) +
         labelledValue(QStringLiteral(" V:"), c.v, QStringLiteral("#EC3036"));
}

QWidget* ColorPickerHelp::markerRow(int markerNumber, const core::ColorPickerMarkerData& marker) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("markerRow%1").arg(markerNumber));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* text = new QLabel(markerRowText(markerNumber, marker.data));
  // Recorded as each row is made, so that entry i belongs to row i. setData later pairs it with
  // marker i by position.
  rowTexts_.emplace_back(markerNumber, text);
  text->setObjectName(QStringLiteral("markerValues"));
  text->setTextFormat(Qt::RichText);
  text->setStyleSheet(QStringLiteral("color: white;"));
  layout->addWidget(text);
  layout->addStretch(1);
  QToolButton* remove =
      iconButton(Icon::close, kRemoveRed, QStringLiteral("removeMarker%1").arg(markerNumber));
  // The click carries the marker's number and not its row position, so it names the same marker
  // wherever the row stands.
  connect(remove, &QToolButton::clicked, this, [this, markerNumber] {
    callGuarded("removing a colour-picker marker", remove_, markerNumber);
  });
  layout->addWidget(remove);
  return row;
}

// Every frame brings new values: while the same markers stand in the same order only the
// texts change; the rows are built again when a marker comes or goes.
void ColorPickerHelp::setData(const core::ColorPickerData& data) {
  // The four-iterator form of std::equal also compares the lengths. Rows 1, 3 match markers 1, 3
  // whatever their values, but not 3, 1 and not 1, 3, 4; those two cases rebuild the rows.
  const bool sameRows =
      built_ &&
      std::equal(data.markers.begin(), data.markers.end(), rowTexts_.begin(), rowTexts_.end(),
                 [](const auto& marker, const auto& row) { return marker.first == row.first; });
  built_ = true;
  if (sameRows) {
    for (std::size_t i = 0; i < rowTexts_.size(); ++i) {
      const QString text = markerRowText(rowTexts_[i].first, data.markers[i].second.data);
      // Setting a text makes the label lay itself out again, so a row with unchanged values is
      // left alone.
      if (rowTexts_[i].second->text() != text) {
        rowTexts_[i].second->setText(text);
      }
    }
    return;
  }
  // These entries point at labels inside the old rows, and markerRow appends to the list, so it
  // has to be emptied before the new rows are made.
  rowTexts_.clear();
  while (QLayoutItem* item = rows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const auto& [number, marker] : data.markers) {
    rows_->addWidget(markerRow(number, marker));
  }
}

}  // namespace nrv::ui
