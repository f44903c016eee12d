/*
 * A combo box that draws itself as centred text with an arrow and passes on only the user's
 * choices. These come through Qt's activated signal, which setCurrentIndex() does not emit, so
 * showIndex() stays silent.
 */
#include "ui/scopes/widgets/scope_kind_selector.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/text_styles.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace nrv::ui {

namespace {
constexpr double kArrowWidthEm = 0.6;
}  // namespace

ScopeKindSelector::ScopeKindSelector(const QStringList& labels, QWidget* parent)
    : QComboBox(parent) {
  setFrame(false);
  // Tab can focus the selector, a click does not.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  addItems(labels);
  for (int i = 0; i < count(); ++i) {
    setItemData(i, Qt::AlignCenter, Qt::TextAlignmentRole);
  }
  setTextPixelSize(15);
  connect(this, &QComboBox::activated, this,
          [this](int index) { callGuarded("a scope selector", onChosen_, index); });
}

void ScopeKindSelector::showIndex(int index) { setCurrentIndex(index); }

void ScopeKindSelector::setTextPixelSize(int pixelSize) {
  // A font's pixel size must be above zero, hence the lower bound of 1.
  QFont font = textFont(TextStyle::small, std::max(1, pixelSize));
  if (font != this->font()) {
    setFont(font);
    // The drop-down list is a widget of its own and is given the font separately.
    view()->setFont(font);
  }
}

// The current label centred with a small arrow after it, on the header's own background.
void ScopeKindSelector::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(font());
  const double arrow = metrics.height() * kArrowWidthEm;
  const QString text = currentText();
  const double textWidth = metrics.horizontalAdvance(text);
  // The text, half an arrow of gap and the arrow are centred as one. With width 200, text 80 and
  // arrow 10, left is 52.5 and the arrow spans 137.5 to 147.5, leaving 52.5 on the right.
  const double left = (width() - textWidth - 1.5 * arrow) / 2.0;
  painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::white));
  painter.drawText(QRectF(left, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text);
  const double x = left + textWidth + arrow / 2.0;
  const double y = height() / 2.0 - arrow / 4.0;
  QPainterPath triangle;
  triangle.moveTo(x, y);
  triangle.lineTo(x + arrow, y);
  triangle.lineTo(x + arrow / 2.0, y + arrow / 2.0);
  triangle.closeSubpath();
  painter.fillPath(triangle, Qt::white);
}

}  // namespace nrv::ui
