/*
 * Lays out the title, the status text and later additions in one row inside a horizontal scroll
 * area, and turns the drag and double click hooks of its base class into calls on the window. A
 * single flag, reported through isActive, says whether the area currently serves as a drag handle.
 */
#include "ui/main/title/title_area.h"

#include "ui/controls/transparent_scroll_area.h"
#include "ui/main/window/window_operations.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QHBoxLayout>

namespace nrv::ui {

namespace {

constexpr int kTitlePixelSize = 14;

std::vector<TextRun> titleRuns() {
  const QFont font = textFont(TextStyle::small, kTitlePixelSize);
  const QColor dim = colors::withOpacity(colors::onSurface, 0.5);
  return {{QStringLiteral("Norvanta "), font, dim},
          {QStringLiteral("PRO "), font, colors::withOpacity(colors::titleAccent, 0.8)},
          {QStringLiteral("by Kestrova"), font, dim}};
}

}  // namespace

TitleArea::TitleArea(WindowOperations& window, QWidget* parent)
    : WindowDragHandle(window, parent),
      scroll_(new TransparentScrollArea(Qt::Horizontal, this)),
      title_(new TextRunsLabel),
      status_(new TextRunsLabel) {
  title_->setRuns(titleRuns());
  title_->setObjectName(QStringLiteral("titleText"));
  status_->setObjectName(QStringLiteral("statusText"));

  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 4, 0, 4);
  rowLayout->setSpacing(0);
  rowLayout->addWidget(title_);
  rowLayout->addWidget(status_);
  // The stretch takes the spare width, keeping the texts to the left. It must remain the last
  // item, since addAfterStatus counts back from it.
  rowLayout->addStretch(1);
  row_ = rowLayout;

  scroll_->setContent(row);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
}

// Inserts just before the stretch: with title, status and stretch the count is 3, so the first
// widget lands at index 2 and later ones follow it in call order.
void TitleArea::addAfterStatus(QWidget* widget) { row_->insertWidget(row_->count() - 1, widget); }

void TitleArea::setMovesWindow(bool movesWindow) {
  movesWindow_ = movesWindow;
  // Turning moving off also ends a drag that began while it was on.
  if (!movesWindow) {
    window().endDrag();
  }
}

void TitleArea::beginDrag(QPoint globalPointer) { window().startMove(globalPointer); }

// A maximized window unmaximizes, any other maximizes.
void TitleArea::doubleClicked() {
  if (window().isMaximized()) {
    window().unmaximize();
  } else {
    window().maximize();
  }
}

}  // namespace nrv::ui
