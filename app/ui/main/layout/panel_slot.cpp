#include "ui/main/layout/panel_slot.h"

namespace nrv::ui {

PanelSlot::PanelSlot(QWidget* parent) : QWidget(parent), content_(new QWidget(this)) {}

void PanelSlot::setContent(QWidget* content) {
  delete content_;
  content_ = content;
  provided_ = true;
  content_->setParent(this);
  content_->setGeometry(rect());
  content_->show();
}

void PanelSlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  content_->setGeometry(rect());
}

}  // namespace nrv::ui
