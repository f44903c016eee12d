/*
 * Paints the rounded surface behind the content; holding the content and running the close action
 * are left to ClosablePanel.
 */
#include "ui/controls/side_panel_frame.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>

namespace nrv::ui {

namespace {
constexpr int kPadding = 8;
constexpr double kCornerRadius = 10.0;
}  // namespace

SidePanelFrame::SidePanelFrame(QWidget* content, QWidget* parent)
    : ClosablePanel(content, {}, Qt::Alignment{}, parent) {
  setContentMargin(kPadding);
}

void SidePanelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The default pen would draw a thin black outline around the surface.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors::surface);
  painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
}

}  // namespace nrv::ui
