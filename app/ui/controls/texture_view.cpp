/*
 * Connects a slot watch to a widget: a changed slot value schedules a repaint, and painting draws
 * the watch's current copy.
 */
#include "ui/controls/texture_view.h"

#include <QPainter>

namespace nrv::ui {

TextureView::TextureView(imaging::TextureRegistry& registry, int slot, TextureFilter filter,
                         QWidget* parent)
    : QWidget(parent), watch_(registry, slot, [this] { update(); }), filter_(filter) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TextureView::setTexturesInitialized(bool initialized) {
  watch_.followRegistration(initialized);
  // Comes after the watch has switched, because the size hint is read from its current slot value.
  updateGeometry();
}

QSize TextureView::sizeHint() const { return watch_.size(); }

void TextureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintTexture(painter, QRectF(rect()), watch_.current(), filter_);
}

}  // namespace nrv::ui
