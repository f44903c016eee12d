/*
 * Paints the latest image of one slot: the constructor takes the present value and subscribes,
 * each later value goes through display(), and paintEvent draws what was stored last.
 */
#include "imaging/textures/texture_view.h"

#include <QPainter>

#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {

TextureView::TextureView(int slot, Sampling sampling, QWidget* parent)
    : QWidget(parent), slot_(slot), sampling_(sampling) {
  // The widget does not promise to cover all its pixels, because paintEvent draws nothing while
  // there is no image; Qt therefore still prepares the background.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  TextureRegistry& registry = textureRegistry();
  if (const auto* holder = registry.find(slot)) {
    // watch() passes on later values only, so without this copy the view would stay empty until
    // the next frame.
    shown_ = holder->value();
    subscription_ = registry.watch(slot, [this](const TextureSlot& next) { display(next); });
  }
}

void TextureView::display(const TextureSlot& slot) {
  // The copy shares ownership of the new image and lets go of the previous one. update() only
  // queues a repaint, so several values arriving before it cost one paint, of the last.
  shown_ = slot;
  update();
}

void TextureView::paintEvent(QPaintEvent* /*event*/) {
  if (shown_.image == nullptr) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, sampling_ == Sampling::smooth);
  painter.drawImage(rect(), *shown_.image);
}

}  // namespace nrv::imaging
