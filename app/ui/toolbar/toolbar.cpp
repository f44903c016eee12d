/*
 * Creates the buttons once and from then on only shows, hides and restyles them as models are
 * applied. A click leaves as the pressed signal with the button's id and changes nothing here.
 * Buttons are stored by the numeric value of their id, and apply() dereferences every slot from 1
 * upwards, so each of those ids must have gone through makeButton() first. Their order on screen
 * is the order in which the constructor adds them, not the order of the model's entries.
 */
#include "ui/toolbar/toolbar.h"

#include "ui/toolbar/clip_reveal.h"
#include "ui/toolbar/count_badge.h"
#include "ui/toolbar/toolbar_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>

namespace nrv::ui {
namespace {

using Id = ToolbarButtonId;

constexpr int kOuterMargin_px = 8;
constexpr int kSourceSpacer_px = 25;

QHBoxLayout* tightRow(QWidget* owner) {
  auto* row = new QHBoxLayout(owner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  return row;
}

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("toolbar"));
  auto* outer = tightRow(this);
  outer->setContentsMargins(kOuterMargin_px, kOuterMargin_px, 0, 0);
  outer->addWidget(makeButton(Id::toggleToolbar));

  auto* rowContent = new QWidget;
  rowContent->setFixedHeight(kToolbarRowHeight_px);
  auto* row = tightRow(rowContent);
  row->addSpacing(kSourceSpacer_px);
  row->addWidget(makeButton(Id::selectSource));

  overlayGroup_ = new QFrame;
  overlayGroup_->setObjectName(QStringLiteral("overlayGroup"));
  // Without this the palette colour that apply() sets for the group would not be painted.
  overlayGroup_->setAutoFillBackground(true);
  auto* overlay = tightRow(overlayGroup_);
  for (Id id : {Id::saveReferenceFrame, Id::frameBrowser, Id::disableOverlay, Id::splitDirection,
                Id::flipOverlay}) {
    overlay->addWidget(makeButton(id));
  }
  row->addWidget(overlayGroup_);

  auto* maskGroup = new QWidget;
  auto* mask = tightRow(maskGroup);
  mask->addWidget(makeButton(Id::rectangleMask));
  mask->addWidget(makeButton(Id::resetMask));
  row->addWidget(maskGroup);

  for (Id id : {Id::alphaGrid, Id::zebra, Id::falseColor, Id::timecode, Id::metadata,
                Id::colorFilterMenu, Id::colorPicker, Id::focusAssist, Id::settings}) {
    row->addWidget(makeButton(id));
  }
  logsBadge_ = new CountBadge(makeButton(Id::logs));
  row->addWidget(logsBadge_);
  row->addWidget(makeButton(Id::fullscreen));

  row_ = new ClipReveal(ClipReveal::Axis::width, rowContent, kToolbarCollapse_ms);
  outer->addWidget(row_);
  // Runs last because it uses the buttons, the badge and the overlay group. The model is compared
  // with itself, so the expanded flag counts as unchanged and no animation starts.
  apply(model_);
}

ToolbarButton* Toolbar::makeButton(Id id) {
  auto* created = new ToolbarButton;
  created->setObjectName(QStringLiteral("toolbarButton%1").arg(static_cast<int>(id)));
  connect(created, &QAbstractButton::clicked, this, [this, id] { emit pressed(id); });
  buttons_.at(static_cast<std::size_t>(id)) = created;
  return created;
}

ToolbarButton* Toolbar::button(Id id) const { return buttons_.at(static_cast<std::size_t>(id)); }

QWidget* Toolbar::slotOf(Id id) const {
  if (id == Id::logs) {
    return logsBadge_;
  }
  return button(id);
}

bool Toolbar::isButtonPresent(Id id) const { return model_.find(id) != nullptr; }

void Toolbar::apply(const ToolbarModel& model) {
  // Must be worked out before model_ is overwritten, or the two would always be equal.
  const bool expandedChanged = model.expanded != model_.expanded;
  model_ = model;
  for (std::size_t index = 1; index < kButtonCount; ++index) {
    const auto id = static_cast<Id>(index);
    if (const ToolbarEntry* entry = model_.find(id)) {
      button(id)->setState(entry->state);
      slotOf(id)->show();
    } else {
      // A hidden widget takes no space in the layout, so the buttons after it close up.
      slotOf(id)->hide();
    }
  }
  logsBadge_->setCount(model_.logsBadgeCount);
  QPalette palette = overlayGroup_->palette();
  palette.setColor(QPalette::Window, model_.overlayGroupBackground);
  overlayGroup_->setPalette(palette);
  // Models arrive for many other reasons, and those leave the row and any running animation alone.
  if (expandedChanged) {
    row_->setShown(model_.expanded);
  }
  update();
}

void Toolbar::paintEvent(QPaintEvent*) {
  if (model_.background.alpha() == 0) {
    return;
  }
  QPainter painter(this);
  // The top and left margins stay unpainted, so the fill starts where the buttons do.
  painter.fillRect(rect().adjusted(kOuterMargin_px, kOuterMargin_px, 0, 0), model_.background);
}

}  // namespace nrv::ui
