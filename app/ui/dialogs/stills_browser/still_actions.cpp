/*
 * Owns two buttons that travel between tiles, and runs the export behind one of them. attachTo()
 * moves the buttons into the row of the given tile, and an event filter on that tile keeps them at
 * its corners as it moves or resizes. An export goes from the selected still to the exporter,
 * which asks for a path through the save dialog and reports an outcome that showOutcome() turns
 * into a message. Buttons, tile and message are held by QPointer, because their parents may delete
 * them first.
 */
#include "ui/dialogs/stills_browser/still_actions.h"

#include "ui/controls/floating_message.h"
#include "ui/dialogs/stills_browser/export_save_dialog.h"
#include "ui/dialogs/stills_browser/still_tile.h"
#include "ui/theme/icons.h"

#include "imaging/stills/reference_still.h"

#include <QEvent>
#include <QToolButton>

namespace nrv::ui {
namespace {

const QColor failureRed(0xF4, 0x43, 0x36);
const QColor successGreen(0x4C, 0xAF, 0x50);
const QColor revealGreen(0x38, 0x8E, 0x3C);

QToolButton* tileButton(Icon icon, const QString& tooltip) {
  auto* button = new QToolButton;
  button->setToolTip(tooltip);
  button->setIcon(QIcon(iconPixmap(icon, StillActions::buttonIcon_px, Qt::white, 1.0)));
  button->setIconSize(QSize(StillActions::buttonIcon_px, StillActions::buttonIcon_px));
  button->setFocusPolicy(Qt::StrongFocus);
  // Black at 70 %; blue while hovered, dark blue with keyboard focus.
  button->setStyleSheet(QStringLiteral(
      "QToolButton { background-color: rgba(0, 0, 0, 178); border: none; padding: 1px; }"
      "QToolButton:focus { background-color: rgb(9, 78, 189); }"
      "QToolButton:hover { background-color: rgb(21, 101, 230); }"));
  button->hide();
  return button;
}

}  // namespace

StillActions::StillActions(QWidget& browser, imaging::StillsLibrary& stills,
                           imaging::ReferenceStill& reference,
                           core::Observable<core::ViewOptions>& viewOptions)
    : QObject(&browser),
      browser_(browser),
      reference_(reference),
      viewOptions_(viewOptions),
      exporter_(stills,
                [guard = QPointer<QWidget>(&browser)](
                    std::function<void(std::optional<std::filesystem::path>)> answer) {
                  // The exporter still gets its answer when the browser is gone: no path, the same
                  // as a cancelled dialog.
                  if (!guard) return answer(std::nullopt);
                  openExportSaveDialog(guard->window(), std::move(answer));
                }),
      remove_(tileButton(Icon::removeStill, QStringLiteral("Remove from the overlay"))),
      export_(tileButton(Icon::exportStill, QStringLiteral("Export"))) {
  remove_->setObjectName(QStringLiteral("removeStillButton"));
  export_->setObjectName(QStringLiteral("exportStillButton"));
  connect(remove_, &QToolButton::clicked, this, &StillActions::clearSelectedStill);
  connect(export_, &QToolButton::clicked, this, &StillActions::exportSelectedReferenceFrame);
}

// The row and this object are both deleted through the browser, in either order. If the row went
// first, the QPointers are null and the deletes do nothing.
StillActions::~StillActions() {
  // Buttons on a row go with the row; those on none (or still here) are deleted now.
  delete remove_.data();
  delete export_.data();
}

FloatingMessage* StillActions::message() const { return message_.data(); }

void StillActions::clearSelectedStill() {
  reference_.clearSelectedStill();
  viewOptions_.update([](core::ViewOptions options) {
    options.overlayEnabled = false;
    return options;
  });
}

void StillActions::exportSelectedReferenceFrame() {
  const std::optional<imaging::StillEntry>& selected = reference_.selected().value();
  if (!selected) return;
  exporter_.exportReferenceFrame(
      selected->frame, [guard = QPointer<StillActions>(this)](imaging::ExportOutcome outcome) {
        if (guard) guard->showOutcome(outcome);  // a browser that is gone shows nothing
      });
}

void StillActions::showOutcome(const imaging::ExportOutcome& outcome) {
  if (outcome.end == imaging::ExportEnd::cancelled) return;  // not an error
  // One message is made on first use and reused by later exports. It belongs to the window, so the
  // pointer turns null if the window deletes it.
  if (!message_) message_ = new FloatingMessage(browser_.window());
  if (outcome.end == imaging::ExportEnd::failed) {
    message_->showMessage(QStringLiteral("Error exporting frame"), failureRed);
    return;
  }
  message_->showMessage(
      QStringLiteral("Frame exported to ") + QString::fromStdString(outcome.file.string()),
      successGreen,
      FloatingMessage::Action{
          QStringLiteral("Reveal in Explorer"), revealGreen,
          [revealer = revealer_, file = outcome.file] { revealInFileManager(file, revealer); }});
}

void StillActions::attachTo(StillTile* tile) {
  // A null tile always goes on, even when tile_ is already null because the tile was deleted: the
  // buttons are then still visible and have to be hidden.
  if (tile != nullptr && tile_ == tile) return;
  if (tile_) tile_->removeEventFilter(this);
  tile_ = tile;
  for (QToolButton* button : {remove_.data(), export_.data()}) {
    if (!button) continue;
    // The buttons become siblings of the tile, not its children, so they survive when the row
    // deletes the tile. setParent() hides a widget, so the visibility is set after it.
    button->setParent(tile ? tile->parentWidget() : nullptr);
    button->setVisible(tile != nullptr);
  }
  if (!tile) return;
  tile->installEventFilter(this);
  placeButtons();
}

bool StillActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tile_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    placeButtons();
  return QObject::eventFilter(watched, event);
}

void StillActions::placeButtons() {
  if (!tile_ || !remove_ || !export_) return;
  // The inset is 8 + 2 = 10, the corner of the picture inside its frame. QRect::right() is the
  // last pixel inside, hence the + 1: for a tile 148 wide at x = 0 and a button 22 wide, x is 147
  // + 1 - 10 - 22 = 116, and the button ends 10 px before the tile's edge.
  const int inset = StillTile::outerPadding + StillTile::innerPadding;
  const QRect tile = tile_->geometry();
  remove_->adjustSize();
  export_->adjustSize();
  remove_->move(tile.topLeft() + QPoint(inset, inset));
  export_->move(tile.right() + 1 - inset - export_->width(),
                tile.bottom() + 1 - inset - export_->height());
  // Siblings made later are stacked on top, so without this a newer tile could cover the buttons.
  remove_->raise();
  export_->raise();
}

}  // namespace nrv::ui
