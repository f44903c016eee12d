#include "ui/main/layout/panel_slot.h"

#include <QVBoxLayout>

namespace nrv::ui {

PanelSlot::PanelSlot(QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)), content_(new QWidget) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addWidget(content_);
}

void PanelSlot::setContent(QWidget* content) {
  delete layout_->replaceWidget(content_, content);  // the layout item that held the old content
  delete content_;
  content_ = content;
  provided_ = true;
  content_->show();
}

}  // namespace nrv::ui
