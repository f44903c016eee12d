/*
 * Turns the computed plan into widget geometry and keeps the toolbar strip and the drop zone
 * stacked above it. A resize or a change of the audio meter setting runs a full pass: compute the
 * plan, place the pieces, place the layers, then tell the listener. A change in the toolbar's own
 * size only places the layers again. Drags that carry URLs are accepted and passed on to the drop
 * handler's callbacks.
 */
#include "ui/main/layout/working_layout.h"

#include "ui/controls/guarded_call.h"
#include "ui/controls/transparent_scroll_area.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/layout/picture_column.h"
#include "ui/main/layout/side_panel_column.h"

#include <QDragEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMimeData>

#include <cmath>

namespace nrv::ui {

namespace {

// Rounds the edges, so that neighbouring boxes share their edge without a gap or an overlap.
QRect pixelRect(const QRectF& rect) {
  const int left = static_cast<int>(std::lround(rect.left()));
  const int top = static_cast<int>(std::lround(rect.top()));
  const int right = static_cast<int>(std::lround(rect.right()));
  const int bottom = static_cast<int>(std::lround(rect.bottom()));
  // The size comes from the rounded edges, not from rounding the width itself. Three panels of
  // 333.33 in a body 1000 wide get edges 0, 333, 667 and 1000, so widths 333, 334 and 333 that add
  // up exactly.
  return {left, top, right - left, bottom - top};
}

}  // namespace

WorkingLayout::WorkingLayout(QWidget* parent)
    : QWidget(parent),
      pictureAndPanels_(new QWidget(this)),
      pictureColumn_(new PictureColumn),
      sidePanels_(new SidePanelColumn),
      squareScope_(new PanelSlot(this)),
      audioMeter_(new PanelSlot(this)),
      toolbarStrip_(new TransparentScrollArea(Qt::Horizontal, this)) {
  // Qt delivers drag and drop events only to widgets that ask for them.
  setAcceptDrops(true);
  pictureAndPanels_->setObjectName(QStringLiteral("pictureAndPanels"));
  auto* upper = new QHBoxLayout(pictureAndPanels_);
  upper->setContentsMargins(0, 0, 0, 0);
  upper->setSpacing(0);
  // The stretch of 1 gives the picture column whatever width the side panels, whose width is
  // fixed, leave over.
  upper->addWidget(pictureColumn_, 1);
  upper->addWidget(sidePanels_);
  for (std::size_t i = 0; i < scopePanels_.size(); ++i) {
    scopePanels_[i] = new PanelSlot(this);
    scopePanels_[i]->setObjectName(QStringLiteral("scopePanel%1").arg(i));
  }
  squareScope_->setObjectName(QStringLiteral("squareScope"));
  audioMeter_->setObjectName(QStringLiteral("audioMeter"));

  // The strip stays hidden until a toolbar is given. The pass below fills the plan before the
  // first resize event.
  toolbarStrip_->hide();
  relayout();
}

void WorkingLayout::setAudioLevelEnabled(bool enabled) {
  if (enabled != audioLevelEnabled_) {
    audioLevelEnabled_ = enabled;
    relayout();
  }
}

void WorkingLayout::setToolbar(QWidget* toolbar) {
  toolbarStrip_->setContent(toolbar);
  // The filter lets eventFilter see the toolbar's layout requests. The toolbar must not be null.
  toolbar->installEventFilter(this);
  toolbarStrip_->show();
  placeLayers();
}

void WorkingLayout::setDropZone(QWidget* dropZone) {
  // An earlier drop zone is owned here and goes first; deleting null on the first call does
  // nothing.
  delete dropZone_;
  dropZone_ = dropZone;
  dropZone_->setParent(this);
  // Changing a widget's parent hides it, so it has to be shown again.
  dropZone_->show();
  placeLayers();
}

QWidget* WorkingLayout::toolbarStrip() const { return toolbarStrip_; }

bool WorkingLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == toolbarStrip_->widget() && event->type() == QEvent::LayoutRequest) {
    placeLayers();
  }
  // The event is only observed, so the toolbar still handles its own layout request.
  return QWidget::eventFilter(watched, event);
}

void WorkingLayout::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void WorkingLayout::relayout() {
  plan_ = planWorkingLayout(QSizeF(size()), audioLevelEnabled_);
  pictureAndPanels_->setGeometry(pixelRect(plan_.pictureAndPanels));
  squareScope_->setGeometry(pixelRect(plan_.squareScope));
  for (std::size_t i = 0; i < scopePanels_.size(); ++i) {
    scopePanels_[i]->setGeometry(pixelRect(plan_.scopePanels[i]));
  }
  // Without a meter in the plan the slot is hidden and keeps its old geometry.
  audioMeter_->setVisible(plan_.audioMeter.has_value());
  if (plan_.audioMeter) {
    audioMeter_->setGeometry(pixelRect(*plan_.audioMeter));
  }
  placeLayers();
  // Comes last, so the listener finds every piece already in its new place.
  callGuarded("a layout listener", onLayout_, plan_);
}

void WorkingLayout::placeLayers() {
  if (QWidget* toolbar = toolbarStrip_->widget()) {
    const QSize hint = toolbar->sizeHint();
    // The strip is never wider than the body: a toolbar asking for 1200 in a body of 1000 gets
    // 1000 and scrolls inside it.
    toolbarStrip_->setGeometry(0, 0, std::min(width(), hint.width()), hint.height());
    toolbarStrip_->raise();
  }
  if (dropZone_ != nullptr) {
    dropZone_->setGeometry(rect());
    // Raised after the toolbar strip, which keeps the drop zone on top of it.
    dropZone_->raise();
  }
}

void WorkingLayout::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasUrls()) {
    return;
  }
  // Accepting the enter event is what makes Qt send this widget the rest of the drag, including
  // the drop.
  event->acceptProposedAction();
  callGuarded("the file drop handler", dropHandler_.entered, event->mimeData()->urls());
}

// Qt ends a drag over the widget with either a leave or a drop, so the handler has to treat both
// as the end.
void WorkingLayout::dragLeaveEvent(QDragLeaveEvent*) {
  callGuarded("the file drop handler", dropHandler_.left);
}

void WorkingLayout::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasUrls()) {
    return;
  }
  event->acceptProposedAction();
  callGuarded("the file drop handler", dropHandler_.dropped, event->mimeData()->urls());
}

}  // namespace nrv::ui
