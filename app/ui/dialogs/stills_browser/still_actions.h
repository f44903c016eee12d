// The actions of the selected still's tile: its remove button (the still leaves the overlay)
// and its export button (the save dialog, then the message that says how the export ended,
// with "Reveal in Explorer" after a written file). The two buttons sit on the active tile only.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "core/observable/observable.h"
#include "core/state/view_options.h"
#include "imaging/stills/still_export.h"
#include "ui/controls/reveal_file.h"

class QToolButton;
class QWidget;

namespace nrv::imaging {
class ReferenceStill;
class StillsLibrary;
}  // namespace nrv::imaging

namespace nrv::ui {

class FloatingMessage;
class StillTile;

class StillActions : public QObject {
  Q_OBJECT

 public:
  static constexpr int buttonIcon_px = 20;

  // `browser` owns the actions; the save dialog and the message open over its window.
  StillActions(QWidget& browser, imaging::StillsLibrary& stills, imaging::ReferenceStill& reference,
               core::Observable<core::ViewOptions>& viewOptions);
  ~StillActions() override;

  // The still leaves the overlay: none is selected and the overlay is off.
  void clearSelectedStill();
  // Exports the selected still (nothing without one) and shows how it ended; a cancelled
  // dialog shows nothing.
  void exportSelectedReferenceFrame();

  // Puts the buttons over the tile's corners (none: they hide).
  void attachTo(StillTile* tile);
  QToolButton* removeButton() const { return remove_.data(); }
  QToolButton* exportButton() const { return export_.data(); }
  // The message of the last export; null before the first.
  FloatingMessage* message() const;
  void setRevealer(FileRevealer revealer) { revealer_ = std::move(revealer); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeButtons();
  void showOutcome(const imaging::ExportOutcome& outcome);

  QWidget& browser_;
  imaging::ReferenceStill& reference_;
  core::Observable<core::ViewOptions>& viewOptions_;
  imaging::StillExporter exporter_;
  FileRevealer revealer_ = desktopFileRevealer();
  // Children of the tile's row (they outlive a tile the row drops), else this object's own.
  QPointer<QToolButton> remove_;
  QPointer<QToolButton> export_;
  QPointer<StillTile> tile_;
  QPointer<FloatingMessage> message_;
};

}  // namespace nrv::ui
