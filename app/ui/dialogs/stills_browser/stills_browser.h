// The stills browser: the folder chooser (open the folder, add a folder, pick one from the
// list) beside a strip of the selected folder's stills. A tap on a still shows it as the
// reference and switches the overlay on. Escape closes the browser (a closable panel at the top
// right of its place).
#pragma once

#include "ui/controls/closable_panel.h"

#include <map>
#include <vector>

#include "core/observable/subscription.h"
#include "imaging/stills/still_store.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QToolButton;

namespace nrv::core {
struct StateHolders;
}
namespace nrv::imaging {
class ReferenceStill;
class StillsLibrary;
}  // namespace nrv::imaging

namespace nrv::ui {

class NewFolderPopup;
class OpenFolderButton;
class StillActions;
class StillTile;

class StillsBrowser : public ClosablePanel {
  Q_OBJECT

 public:
  StillsBrowser(imaging::StillsLibrary& stills, imaging::ReferenceStill& reference,
                core::StateHolders& state, QWidget* parent = nullptr);
  ~StillsBrowser() override;

  OpenFolderButton* openFolderButton() const { return openFolder_; }
  QToolButton* addFolderButton() const { return addFolder_; }
  NewFolderPopup* newFolderPopup() const { return popup_; }
  QComboBox* folderList() const { return folderList_; }
  // What the chooser and the strip show now: the folder list or its loading or error text,
  // and the tiles or "No Frames", the loading or the error text.
  QWidget* chooserPage() const;
  QWidget* stripPage() const;
  QLabel* stripText() const { return stripText_; }
  std::vector<StillTile*> tiles() const;
  // The remove and export buttons of the active tile.
  StillActions& stillActions() const { return *actions_; }

 private:
  void showFolders();
  void showStills();
  void markActiveTile();
  void requestThumbnail(StillTile* tile, const imaging::StillEntry& entry);

  imaging::StillsLibrary& stills_;
  imaging::ReferenceStill& reference_;
  core::StateHolders& state_;
  OpenFolderButton* openFolder_;
  QToolButton* addFolder_;
  NewFolderPopup* popup_;
  QStackedWidget* chooser_;
  QLabel* chooserText_;
  QComboBox* folderList_;
  QStackedWidget* strip_;
  QLabel* stripText_;
  QWidget* tileRow_;
  QHBoxLayout* tileLayout_;
  std::map<std::filesystem::path, StillTile*>
      tilesByFile_;  // a reload keeps the tiles of the same files
  std::vector<imaging::StillEntry> shown_;
  StillActions* actions_;  // child of this
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace nrv::ui
