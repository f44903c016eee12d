/*
 * Draws a button whose text is a child label and whose background is painted only as a highlight.
 * The layout and sizeHint use the same indent and padding, so the two must change together.
 */
#include "ui/dialogs/source_selector/source_row_button.h"

#include "ui/theme/text_styles.h"

#include <QHBoxLayout>
#include <QPainter>

namespace nrv::ui {
namespace {

constexpr QColor kHighlight{0x15, 0x65, 0xE6, 191};  // 75 %
constexpr int kRowPadding_px = 8;
constexpr int kRowText_px = 17;

}  // namespace

SourceRowButton::SourceRowButton(std::vector<TextRun> runs, int indent_px, QWidget* parent)
    : QAbstractButton(parent), label_(new TextRunsLabel(this)), indent_px_(indent_px) {
  label_->setRuns(std::move(runs));
  // Without this the label would take the mouse events meant for the button around it.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(indent_px_ + kRowPadding_px, kRowPadding_px, kRowPadding_px,
                             kRowPadding_px);
  layout->addWidget(label_);
  layout->addStretch(1);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(label_->text());
}

SourceRowButton* SourceRowButton::withName(const QString& name, int indent_px, QWidget* parent) {
  return new SourceRowButton({TextRun{name, textFont(TextStyle::base, kRowText_px), Qt::white}},
                             indent_px, parent);
}

// With an indent of 20, a text of 100 x 17 gives 136 x 33.
QSize SourceRowButton::sizeHint() const {
  const QSize text = label_->sizeHint();
  return {text.width() + indent_px_ + 2 * kRowPadding_px, text.height() + 2 * kRowPadding_px};
}

// Keyboard focus highlights a row as well. The fill starts after the indent, and the label, being
// a child, is drawn on top of it.
void SourceRowButton::paintEvent(QPaintEvent*) {
  if (!isEnabled() || !(underMouse() || isDown() || hasFocus())) {
    return;
  }
  QPainter painter(this);
  painter.fillRect(rect().adjusted(indent_px_, 0, 0, 0), kHighlight);
}

}  // namespace nrv::ui
