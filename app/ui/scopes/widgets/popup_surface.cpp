/*
 * Paints a flat background behind a vertical layout that derived classes fill through rows(), with
 * no gaps between the rows.
 */
#include "ui/scopes/widgets/popup_surface.h"

#include <QPainter>
#include <QVBoxLayout>

namespace nrv::ui {

PopupSurface::PopupSurface(int width, QWidget* parent)
    : QWidget(parent), rows_(new QVBoxLayout(this)) {
  setFixedWidth(width);
  rows_->setContentsMargins(0, 4, 0, 4);
  rows_->setSpacing(0);
}

void PopupSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPopupBackground);
}

}  // namespace nrv::ui
