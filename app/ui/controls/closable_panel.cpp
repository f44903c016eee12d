/*
 * Hosts one replaceable content widget in a layout without margins and runs a stored action on
 * Escape. The action is read when the shortcut fires, so one set later takes effect without
 * reconnecting.
 */
#include "ui/controls/closable_panel.h"

#include "ui/controls/guarded_call.h"

#include <QShortcut>
#include <QVBoxLayout>

namespace nrv::ui {

namespace {

// The alignment without the directions in which the content expands (those it fills).
Qt::Alignment alignmentFor(const QWidget& content, Qt::Alignment alignment) {
  const QSizePolicy policy = content.sizePolicy();
  // An aligned layout item stays at its size hint, so the bits of an expanding direction are
  // cleared to let it fill. Right and top alignment with horizontally expanding content leaves
  // only top.
  if (policy.horizontalPolicy() & QSizePolicy::ExpandFlag) alignment &= ~Qt::AlignHorizontal_Mask;
  if (policy.verticalPolicy() & QSizePolicy::ExpandFlag) alignment &= ~Qt::AlignVertical_Mask;
  return alignment;
}

}  // namespace

ClosablePanel::ClosablePanel(std::function<void()> closeAction, Qt::Alignment alignment,
                             QWidget* parent)
    : QWidget(parent), closeAction_(std::move(closeAction)), alignment_(alignment) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape counts only while the focus is on the panel or a descendant, and holding the key runs
  // the action once.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  escape->setAutoRepeat(false);
  connect(escape, &QShortcut::activated, this, &ClosablePanel::runCloseAction);
}

ClosablePanel::ClosablePanel(QWidget* content, std::function<void()> closeAction,
                             Qt::Alignment alignment, QWidget* parent)
    : ClosablePanel(std::move(closeAction), alignment, parent) {
  setContent(content);
}

void ClosablePanel::setContent(QWidget* content) {
  // The old content is destroyed at once, which also takes it out of the layout, so the new widget
  // must be a different one and not null.
  delete content_;
  content_ = content;
  layout()->addWidget(content_);
  layout()->setAlignment(content_, alignmentFor(*content_, alignment_));
}

void ClosablePanel::setContentMargin(int margin) {
  layout()->setContentsMargins(margin, margin, margin, margin);
}

void ClosablePanel::runCloseAction() { callGuarded("a panel's close action", closeAction_); }

}  // namespace nrv::ui
