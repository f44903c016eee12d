/*
 * Puts the legend and the canvas side by side in one row and hands the mask overlay to the canvas;
 * after that the view itself only passes the legend's shown state on to its reveal.
 */
#include "ui/main/picture/picture_view.h"

#include "ui/controls/animated_reveal.h"
#include "ui/main/overlays/mask_overlay.h"
#include "ui/main/picture/false_colour_legend.h"
#include "ui/main/picture/picture_canvas.h"

#include <QHBoxLayout>

namespace nrv::ui {

PictureView::PictureView(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      legend_(new FalseColourLegend),
      legendReveal_(new AnimatedReveal(AnimatedReveal::Axis::width, kFalseColourLegendWidth,
                                       legend_, nullptr, kFalseColourLegendAnimationMs)),
      canvas_(new PictureCanvas(registry)),
      maskOverlay_(new MaskOverlay) {
  canvas_->setMaskEditor(maskOverlay_);
  canvas_->setObjectName(QStringLiteral("pictureCanvas"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(legendReveal_);
  // Only the canvas has a stretch factor, so it takes the width the reveal leaves free.
  row->addWidget(canvas_, 1);
}

void PictureView::setFalseColourShown(bool shown) { legendReveal_->setShown(shown); }

}  // namespace nrv::ui
