/*
 * Stacks the toolbar's room, the timecode, the picture and the frame browser without gaps. The
 * real contents arrive later through setters, which swap them into places that exist from the
 * start, so the order in the column never depends on the order of those calls. The toolbar's room
 * holds just an empty widget that takes up height.
 */
#include "ui/main/layout/picture_column.h"

#include "ui/controls/animated_reveal.h"
#include "ui/controls/cross_fade_stack.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/theme/text_styles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {

namespace {
// These indices must match the order of the addPage calls in the constructor.
constexpr int kPlaceholderPage = 0;
constexpr int kLivePage = 1;
}  // namespace

PictureColumn::PictureColumn(QWidget* parent)
    : QWidget(parent),
      toolbarRoom_(
          new AnimatedReveal(AnimatedReveal::Axis::height, kToolbarRoomHeight, new QWidget)),
      timecode_(new CrossFadeStack),
      placeholder_(new QLabel(QStringLiteral("--:--:--:---"))),
      picture_(new PanelSlot),
      browserSlot_(new PanelSlot),
      frameBrowser_(
          new AnimatedReveal(AnimatedReveal::Axis::height, kFrameBrowserHeight, browserSlot_)) {
  placeholder_->setTextFormat(Qt::PlainText);
  placeholder_->setFont(textFont(TextStyle::timecode));
  QPalette palette = placeholder_->palette();
  palette.setColor(QPalette::WindowText, textColor(TextStyle::timecode));
  placeholder_->setPalette(palette);
  placeholder_->setAlignment(Qt::AlignCenter);
  placeholder_->setObjectName(QStringLiteral("timecodePlaceholder"));
  timecode_->addPage(placeholder_);
  timecode_->addPage(new QWidget);  // the live display, once given

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(toolbarRoom_);
  column->addWidget(timecode_);
  // The only row with a stretch factor, so the picture takes the height the other rows give up
  // when they fold.
  column->addWidget(picture_, 1);
  column->addWidget(frameBrowser_);
  toolbarRoom_->setShown(true, false);  // the toolbar starts expanded
}

void PictureColumn::setToolbarExpanded(bool expanded) { toolbarRoom_->setShown(expanded); }

void PictureColumn::setShowTimecode(bool show) {
  // The wish is kept even while there is no live display, and takes effect once one is given.
  showTimecode_ = show;
  applyTimecode();
}

void PictureColumn::setShowFrameBrowser(bool show) { frameBrowser_->setShown(show); }

void PictureColumn::setPicture(QWidget* picture) { picture_->setContent(picture); }

void PictureColumn::setTimecodeDisplay(QWidget* display) {
  timecode_->replacePage(kLivePage, display);
  hasTimecodeDisplay_ = true;
  applyTimecode();
}

void PictureColumn::setFrameBrowser(QWidget* browser) { browserSlot_->setContent(browser); }

void PictureColumn::applyTimecode() {
  // Show requested without a display still gives the placeholder; both conditions are needed for
  // the live page.
  timecode_->setCurrentIndex(showTimecode_ && hasTimecodeDisplay_ ? kLivePage : kPlaceholderPage);
}

}  // namespace nrv::ui
