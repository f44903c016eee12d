#include "ui/controls/side_panel_frame.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/theme_colors.h"

#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace nrv::ui {

namespace {
constexpr int kPadding = 8;
constexpr double kCornerRadius = 10.0;
}  // namespace

SidePanelFrame::SidePanelFrame(QWidget* content, QWidget* parent)
    : QWidget(parent), content_(content) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  layout->addWidget(content_);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  escape->setAutoRepeat(false);
  connect(escape, &QShortcut::activated, this, &SidePanelFrame::runEscapeAction);
}

void SidePanelFrame::runEscapeAction() { callGuarded("a panel's escape action", escapeAction_); }

void SidePanelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors::surface);
  painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
}

}  // namespace nrv::ui
