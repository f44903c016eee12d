#include "ui/toolbar/beta_badge.h"

#include "ui/theme/font_catalog.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int kShift_px = 10;

QLabel* makeLabel() {
  auto* label = new QLabel(QStringLiteral("BETA"));
  label->setObjectName(QStringLiteral("betaBadge"));
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font(fontFamily(FontRole::sans));
  font.setPixelSize(13);
  label->setFont(font);
  label->setStyleSheet(
      QStringLiteral("QLabel#betaBadge { background-color: #F44336; color: white; padding: 2px 4px; }"));
  label->adjustSize();
  return label;
}

}  // namespace

BetaBadge::BetaBadge(QWidget* child, QWidget* parent) : QWidget(parent), child_(child), label_(makeLabel()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child_);
  placeLabel();
}

BetaBadge::~BetaBadge() { delete label_; }

bool BetaBadge::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: placeLabel(); break;
    default: break;
  }
  return QWidget::event(event);
}

void BetaBadge::placeLabel() {
  if (!label_) {
    return;
  }
  QWidget* host = parentWidget() != nullptr ? parentWidget() : this;
  if (label_->parentWidget() != host) {
    label_->setParent(host);
  }
  const QPoint corner = host == this ? QPoint(0, 0) : pos();
  label_->move(corner - QPoint(kShift_px, kShift_px));
  label_->setVisible(isVisible() || (host == this));
  label_->raise();
}

}  // namespace nrv::ui
