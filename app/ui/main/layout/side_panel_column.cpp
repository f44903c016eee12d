/*
 * Builds a reveal, a frame and a slot for each side panel, stacks them in a scrolling column and
 * keeps that column exactly as wide as its widest reveal. The constructor fills a table indexed by
 * the enum value, and showing a panel, giving it content or setting its Escape action is then one
 * lookup in it. Progress signals from the reveals lead back to the width calculation, so the
 * column grows and shrinks along with the animations.
 */
#include "ui/main/layout/side_panel_column.h"

#include "ui/controls/animated_reveal.h"
#include "ui/controls/side_panel_frame.h"
#include "ui/controls/transparent_scroll_area.h"
#include "ui/main/layout/panel_slot.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nrv::ui {

namespace {

// Top to bottom on screen. Storage goes by enum value, so reordering this list moves panels
// without affecting lookups, but each panel must stay in it once or its table entry keeps null
// pointers.
constexpr std::array<SidePanel, kSidePanelCount> kOrder{
    SidePanel::settings, SidePanel::colourFilter, SidePanel::colourPickerHelp, SidePanel::metadata,
    SidePanel::logs};

std::size_t indexOf(SidePanel panel) { return static_cast<std::size_t>(panel); }

}  // namespace

int sidePanelWidth(SidePanel panel) {
  switch (panel) {
    case SidePanel::settings:
      return 250;
    case SidePanel::colourFilter:
      return 350;
    case SidePanel::colourPickerHelp:
      return 0;
    case SidePanel::metadata:
      return 400;
    case SidePanel::logs:
      return 500;
  }
  return 0;
}

SidePanelColumn::SidePanelColumn(QWidget* parent)
    : QWidget(parent), scroll_(new TransparentScrollArea(Qt::Vertical, this)) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    const SidePanel panel = kOrder[i];
    auto* slot = new PanelSlot;
    auto* frame = new SidePanelFrame(slot);
    const int width = sidePanelWidth(panel);
    // A width of 0 selects the fade-only axis, as for colourPickerHelp; settings gets the width
    // axis with 250.
    const auto axis = width > 0 ? AnimatedReveal::Axis::width : AnimatedReveal::Axis::fadeOnly;
    auto* reveal = new AnimatedReveal(axis, width, frame);
    connect(reveal, &AnimatedReveal::progressChanged, this, [this] { fitWidth(); });
    panels_[indexOf(panel)] = {reveal, frame, slot};
    // Space between: stretches between the panels, none at the ends.
    if (i > 0) {
      // Added before every panel but the first, so five panels get four equal stretches.
      layout->addStretch(1);
    }
    layout->addWidget(reveal, 0, Qt::AlignRight);
  }
  scroll_->setContent(column);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll_);
  // Sets the starting width, since no progress signal has arrived yet.
  fitWidth();
}

void SidePanelColumn::setPanelShown(SidePanel panel, bool shown) {
  panels_[indexOf(panel)].reveal->setShown(shown);
}

bool SidePanelColumn::isPanelShown(SidePanel panel) const {
  return panels_[indexOf(panel)].reveal->isShown();
}

void SidePanelColumn::setPanelContent(SidePanel panel, QWidget* content) {
  panels_[indexOf(panel)].slot->setContent(content);
}

void SidePanelColumn::setEscapeAction(SidePanel panel, std::function<void()> action) {
  panels_[indexOf(panel)].frame->setEscapeAction(std::move(action));
}

AnimatedReveal* SidePanelColumn::reveal(SidePanel panel) const {
  return panels_[indexOf(panel)].reveal;
}

SidePanelFrame* SidePanelColumn::frame(SidePanel panel) const {
  return panels_[indexOf(panel)].frame;
}

QSize SidePanelColumn::sizeHint() const {
  // Hidden reveals count too, with whatever width they report. Reveals reporting 250 and 400 give
  // 400, not their sum, because the panels are stacked. The height of 0 asks for no room of its
  // own, as the content scrolls.
  int width = 0;
  for (const Panel& panel : panels_) {
    width = std::max(width, panel.reveal->sizeHint().width());
  }
  return {width, 0};
}

QSize SidePanelColumn::minimumSizeHint() const { return sizeHint(); }

// The column is as wide as its widest panel at this moment of the animations.
void SidePanelColumn::fitWidth() {
  setFixedWidth(sizeHint().width());
  updateGeometry();
}

}  // namespace nrv::ui
