/*
 * Configures a scroll area without frame or fill whose content is resized along with the viewport.
 */
#include "ui/controls/transparent_scroll_area.h"

namespace nrv::ui {

TransparentScrollArea::TransparentScrollArea(Qt::Orientation scrolling, QWidget* parent)
    : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(scrolling == Qt::Vertical ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  setWidgetResizable(true);
}

void TransparentScrollArea::setContent(QWidget* content) {
  // takeWidget hands ownership back, so the old content must be deleted here; on the first call it
  // returns null, which delete accepts.
  delete takeWidget();
  setWidget(content);
  content->setAutoFillBackground(false);  // setWidget turns it on
}

}  // namespace nrv::ui
