/*
 * Styles and draws the menu controls and keeps two directions apart. Values set by the owner go in
 * through setItems, showCurrent and showValue, which block the control's signals. A user's choice
 * goes out through the handler given to setOnChosen or setOnToggled. The dropdown leaves its frame
 * to the style and draws its own text, while the switch draws label, track and knob by hand.
 */
#include "ui/menus/menu_widgets.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace nrv::ui {
namespace {

constexpr int kLabelPixelSize = 15;
constexpr int kSwitchWidth = 36;
constexpr int kSwitchHeight = 20;

QLabel* label(const QString& text, const QFont& font) {
  auto* label = new QLabel(text);
  // Without this, a text with angle brackets could be read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return label;
}

}  // namespace

QLabel* menuTitle(const QString& text, int pixelSize) {
  return label(text, textFont(TextStyle::base, pixelSize));
}

QLabel* menuSectionTitle(const QString& text) {
  QFont font = textFont(TextStyle::base, 18);
  font.setWeight(QFont::Bold);
  return label(text, font);
}

QLabel* menuFieldLabel(const QString& text) {
  return label(text, textFont(TextStyle::base, kLabelPixelSize));
}

QFrame* menuDivider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background: #33FFFFFF; border: none;"));
  return line;
}

MenuDropdown::MenuDropdown(const QString& hint, QWidget* parent) : QComboBox(parent), hint_(hint) {
  setFont(textFont(TextStyle::base, kLabelPixelSize));
  // The width follows the minimum of 4 characters and not the longest item, so a long file name
  // doesn't widen the panel.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(4);
  setStyleSheet(QStringLiteral("QComboBox { color: white; background: #1A1A1A; border: 1px solid "
                               "#333333; border-radius: 4px; padding: 2px 6px; }"
                               "QComboBox QAbstractItemView { color: white; background: #1A1A1A;"
                               " selection-background-color: %1; }")
                    .arg(colors::primary.name()));
  // activated is sent for a user's choice, also of the item already shown, and not for
  // setCurrentIndex.
  connect(this, &QComboBox::activated, this,
          [this](int position) { callGuarded("a menu dropdown", onChosen_, position); });
}

// The items are compared first and rebuilt only on a difference, so a refresh with the same list
// leaves them in place. `data` may be shorter than `texts`: value(i) past its end gives an invalid
// QVariant, just as itemData does for an item without data, so an empty list still compares as
// equal.
void MenuDropdown::setItems(const QStringList& texts, const QVariantList& data, int current) {
  const QSignalBlocker blocker(this);
  bool same = count() == texts.size();
  for (int i = 0; same && i < texts.size(); ++i) {
    same = itemText(i) == texts[i] && itemData(i) == data.value(i);
  }
  if (!same) {
    clear();
    for (int i = 0; i < texts.size(); ++i) addItem(texts[i], data.value(i));
  }
  // Comes last, because clear and the first addItem both move the current index.
  showCurrent(current);
}

void MenuDropdown::showCurrent(int current) {
  const QSignalBlocker blocker(this);
  // A position outside the items becomes -1 and shows the hint; with 4 items, 3 is the last one
  // taken.
  setCurrentIndex(current >= 0 && current < count() ? current : -1);
}

// The chosen item's text elided to the box, or the hint in italics while none is chosen.
void MenuDropdown::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect textArea =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  QFont font = this->font();
  QString text = option.currentText;
  if (currentIndex() < 0) {
    font.setItalic(true);
    text = hint_;
  }
  painter.setFont(font);
  painter.setPen(currentIndex() < 0 ? colors::accentText : QColor(Qt::white));
  painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(font).elidedText(text, Qt::ElideRight, textArea.width()));
}

MenuSwitch::MenuSwitch(const QString& label, QWidget* parent) : QAbstractButton(parent) {
  setText(label);
  setCheckable(true);
  setFont(textFont(TextStyle::base, kLabelPixelSize));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void MenuSwitch::showValue(bool on) {
  const QSignalBlocker blocker(this);
  setChecked(on);
}

// A click reports the wanted value; the switch moves only when the owner shows it.
void MenuSwitch::nextCheckState() { callGuarded("a menu switch", onToggled_, !isChecked()); }

QSize MenuSwitch::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + kSwitchWidth + 16,
          std::max(metrics.height(), kSwitchHeight) + 8};
}

void MenuSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect track(width() - kSwitchWidth - 2, (height() - kSwitchHeight) / 2, kSwitchWidth,
                    kSwitchHeight);
  painter.setPen(Qt::white);
  painter.setFont(font());
  painter.drawText(QRect(0, 0, track.left() - 8, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text(), Qt::ElideRight, track.left() - 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? colors::primary : colors::sliderInactiveTrack);
  painter.drawRoundedRect(track, kSwitchHeight / 2.0, kSwitchHeight / 2.0);
  const int knob = kSwitchHeight - 6;
  // QRect::right() is left + width - 1, so both places leave 3 pixels beside the knob. In a switch
  // 200 wide the track covers 162 to 197; the 14-pixel knob starts at 165 when off, and covers 181
  // to 194 when on.
  const int x = isChecked() ? track.right() - knob - 2 : track.left() + 3;
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRect(x, track.top() + 3, knob, knob));
}

}  // namespace nrv::ui
