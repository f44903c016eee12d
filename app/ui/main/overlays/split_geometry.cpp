/*
 * Turns the split position and the flip into rectangles: a fraction of one axis, anchored to one
 * edge of the box. The position marks the dividing line from the left or top, so a flip changes
 * both the edge and the fraction and leaves the line where it was. The functions keep no state,
 * and the waveform and parade variants reuse the vertical split.
 */
#include "ui/main/overlays/split_geometry.h"

#include <algorithm>

namespace nrv::ui {

namespace {

using core::OverlayMode;

// The reference's fraction of the split axis.
double referenceFraction(const core::ViewOptions& options) {
  // Clamped first, so neither the fraction nor its complement can leave 0..1: 0.25 gives 0.25, or
  // 0.75 with the flip.
  const double position = std::clamp(options.splitPosition, 0.0, 1.0);
  return options.overlayFlipped ? 1.0 - position : position;
}

QRectF verticalShare(const core::ViewOptions& options, const QRectF& box) {
  const double width = box.width() * referenceFraction(options);
  // Flipped at 0.25 in a box 1920 wide from 0, the width is 1440 and the left edge 480, where the
  // unflipped share ends.
  const double left = options.overlayFlipped ? box.right() - width : box.left();
  return {left, box.top(), width, box.height()};
}

QRectF horizontalShare(const core::ViewOptions& options, const QRectF& box) {
  const double height = box.height() * referenceFraction(options);
  const double top = options.overlayFlipped ? box.bottom() - height : box.top();
  return {box.left(), top, box.width(), height};
}

}  // namespace

QRectF referenceShare(const core::ViewOptions& options, const QRectF& box) {
  switch (options.overlayMode) {
    case OverlayMode::splitVertical:
      return verticalShare(options, box);
    case OverlayMode::splitHorizontal:
      return horizontalShare(options, box);
    case OverlayMode::opacity:
      break;
  }
  return box;
}

QRectF waveformReferenceShare(const core::ViewOptions& options, const QRectF& box) {
  return options.overlayMode == OverlayMode::splitVertical ? verticalShare(options, box) : box;
}

std::vector<QRectF> paradeReferenceShares(const core::ViewOptions& options, const QRectF& box) {
  if (options.overlayMode != OverlayMode::splitVertical) {
    return {box};
  }
  std::vector<QRectF> shares;
  const double third = box.width() / kParadeComponents;
  for (int i = 0; i < kParadeComponents; ++i) {
    // Each third is split as a box of its own, so the dividing line repeats in every component.
    shares.push_back(
        verticalShare(options, QRectF(box.left() + i * third, box.top(), third, box.height())));
  }
  return shares;
}

QRectF referencePictureRect(const core::ViewOptions& options, QSizeF viewSize,
                            QSizeF referenceSize) {
  const double width = viewSize.width();
  // A still without a width has no aspect to keep and takes the view's height.
  const double height = referenceSize.width() > 0.0
                            ? width * referenceSize.height() / referenceSize.width()
                            : viewSize.height();
  double top = (viewSize.height() - height) / 2.0;
  if (options.overlayMode == OverlayMode::splitHorizontal) {
    // The bottoms are aligned: a still 1440 high over a view of 1080 starts at -360.
    top = options.overlayFlipped ? viewSize.height() - height : 0.0;
  }
  return {0.0, top, width, height};
}

}  // namespace nrv::ui
