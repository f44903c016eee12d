/*
 * Paints the legend in layers, from the checkerboard column through the scale to the optional
 * marks. The two painters and the marks switch are stored by setters that only schedule a repaint,
 * so a change shows at the next paint event.
 */
#include "ui/main/picture/false_colour_legend.h"

#include "ui/assets/asset_paths.h"
#include "ui/controls/guarded_call.h"

#include <QPainter>

namespace nrv::ui {

FalseColourLegend::FalseColourLegend(QWidget* parent)
    : QWidget(parent), tile_(assets::transparencyTile()) {}

void FalseColourLegend::setScalePainter(LayerPainter painter) {
  scalePainter_ = std::move(painter);
  update();
}

void FalseColourLegend::setMarksPainter(LayerPainter painter) {
  marksPainter_ = std::move(painter);
  update();
}

void FalseColourLegend::setShowMarks(bool show) {
  showMarks_ = show;
  update();
}

QSize FalseColourLegend::sizeHint() const { return {kFalseColourLegendWidth, 0}; }

void FalseColourLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF legend(0, 0, kFalseColourLegendWidth, height());
  // The column spans x 42 to 82 (82 - 40).
  const QRectF checker(legend.right() - kFalseColourLegendCheckerWidth, 0,
                       kFalseColourLegendCheckerWidth, height());
  painter.drawTiledPixmap(checker, tile_);
  // Whatever pen, clip or transform the scale painter leaves set must not reach the marks.
  painter.save();
  callGuarded("the false-colour scale", scalePainter_, painter, legend);
  painter.restore();
  if (showMarks_) {
    callGuarded("the false-colour marks", marksPainter_, painter, legend);
  }
}

}  // namespace nrv::ui
