/*
 * Keeps a label that is parented to the top-level window aligned with a child widget that sits in
 * this wrapper's layout. A change of parent rebuilds the list of watched ancestors, and geometry
 * or visibility events then lead to placeLabel(), which does all the positioning.
 */
#include "ui/toolbar/beta_badge.h"

#include "ui/controls/overlay_label.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int kShift_px = 10;

QLabel* makeLabel() {
  QLabel* label =
      overlayLabel(QStringLiteral("betaBadge"), 13, QFont::Normal,
                   QStringLiteral("background-color: #F44336; color: white; padding: 2px 4px;"));
  label->setText(QStringLiteral("BETA"));
  label->adjustSize();
  label->hide();
  return label;
}

}  // namespace

BetaBadge::BetaBadge(QWidget* child, QWidget* parent)
    : QWidget(parent), child_(child), label_(makeLabel()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child_);
  followAncestors();
}

// The label is usually the window's child, not this widget's, so it must be deleted here. If the
// window went first, the QPointer is null and the delete does nothing.
BetaBadge::~BetaBadge() { delete label_; }

bool BetaBadge::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentChange:
      followAncestors();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      placeLabel();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

// Any ancestor that moves or resizes may move the child within the window.
bool BetaBadge::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
      event->type() == QEvent::Show) {
    placeLabel();
  }
  return QWidget::eventFilter(watched, event);
}

void BetaBadge::followAncestors() {
  // Filters on the former ancestors go first, or they would keep moving the label after a
  // reparent. Ancestors already destroyed read as null.
  for (const QPointer<QWidget>& ancestor : ancestors_) {
    if (ancestor) ancestor->removeEventFilter(this);
  }
  ancestors_.clear();
  for (QWidget* ancestor = parentWidget(); ancestor != nullptr;
       ancestor = ancestor->parentWidget()) {
    ancestor->installEventFilter(this);
    ancestors_.emplace_back(ancestor);
    // Widgets above the window cannot change the child's position within it.
    if (ancestor->isWindow()) break;
  }
  if (label_ && label_->parentWidget() != window()) {
    label_->setParent(window());
  }
  placeLabel();
}

void BetaBadge::placeLabel() {
  if (!label_) {
    return;
  }
  QWidget* host = window();
  if (label_->parentWidget() != host) {
    label_->setParent(host);
  }
  // A corner at (200, 50) in the window puts the label at (190, 40).
  label_->move(mapTo(host, QPoint(0, 0)) - QPoint(kShift_px, kShift_px));
  // Must follow setParent(), which hides a widget.
  label_->setVisible(isVisible());
  label_->raise();
}

}  // namespace nrv::ui
