/*
 * Shows the state of the stills library as a folder chooser beside a row of tiles, and sends the
 * user's choices back to it. The widgets are not changed directly by a click: a click updates the
 * library, the reference still or the view options, and the subscriptions then call showFolders(),
 * showStills() or markActiveTile(). Tiles are kept by file across reloads, so their thumbnails
 * need not be fetched again. markActiveTile() also decides which tile carries the buttons of
 * StillActions.
 */
#include "ui/dialogs/stills_browser/stills_browser.h"

#include "ui/controls/open_folder_button.h"
#include "ui/dialogs/stills_browser/new_folder_popup.h"
#include "ui/dialogs/stills_browser/still_actions.h"
#include "ui/dialogs/stills_browser/still_tile.h"
#include "ui/theme/icons.h"

#include "core/state/state_holders.h"
#include "imaging/stills/reference_still.h"
#include "imaging/stills/still_file.h"
#include "imaging/stills/still_names.h"
#include "imaging/stills/stills_library.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int chooserWidth = 220;
// The values are page indexes of the two stacks, so they must follow the order of the addWidget()
// calls in the constructor.
enum ChooserPage { chooserTextPage, chooserListPage };
enum StripPage { stripTextPage, stripTilesPage };

QImage thumbnailImage(const imaging::FrameBytes& pixels) {
  // QImage reads the buffer without knowing its length, so pixels of any other size are turned
  // away and give a null image.
  if (!pixels || pixels->size() != imaging::thumbnailBytes) return {};
  // This QImage only points at the shared bytes. copy() gives the result its own pixels, which
  // outlive the buffer.
  return QImage(pixels->data(), imaging::thumbnailWidth, imaging::thumbnailHeight,
                imaging::thumbnailWidth * 4, QImage::Format_RGBA8888)
      .copy();
}

QString pathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

QLabel* plainLabel() {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Members are initialised in the order the header declares them: tileRow_ has to stay ahead of
// tileLayout_, which is installed on it. Closing the panel only clears showFrameBrowser in the
// state.
StillsBrowser::StillsBrowser(imaging::StillsLibrary& stills, imaging::ReferenceStill& reference,
                             core::StateHolders& state, QWidget* parent)
    : ClosablePanel(
          [&state] {
            state.uiState.update([](core::UIState ui) {
              ui.showFrameBrowser = false;
              return ui;
            });
          },
          Qt::AlignTop | Qt::AlignRight, parent),
      stills_(stills),
      reference_(reference),
      state_(state),
      openFolder_(new OpenFolderButton),
      addFolder_(new QToolButton),
      popup_(new NewFolderPopup(
          [this](const std::string& name) { return stills_.createFolder(name); }, this)),
      chooser_(new QStackedWidget),
      chooserText_(plainLabel()),
      folderList_(new QComboBox),
      strip_(new QStackedWidget),
      stripText_(plainLabel()),
      tileRow_(new QWidget),
      tileLayout_(new QHBoxLayout(tileRow_)),
      actions_(new StillActions(*this, stills, reference, state.viewOptions)) {
  addFolder_->setToolTip(QStringLiteral("Add new Directory"));
  addFolder_->setIcon(QIcon(iconPixmap(Icon::addFolder, 20, Qt::white, devicePixelRatioF())));
  addFolder_->setAutoRaise(true);
  addFolder_->setEnabled(stills_.rootReady());
  connect(addFolder_, &QToolButton::clicked, this, [this] { popup_->openBeside(addFolder_); });

  folderList_->setPlaceholderText(QStringLiteral("Select Directory"));
  folderList_->setFrame(false);
  // activated comes from the user's choice only. Refilling the list or setting its index in
  // showFolders() does not emit it, so a refresh never selects a folder by itself.
  connect(folderList_, &QComboBox::activated, this, [this](int index) {
    stills_.selectFolder(
        std::filesystem::path(folderList_->itemData(index).toString().toStdString()));
  });
  chooser_->addWidget(chooserText_);
  chooser_->addWidget(folderList_);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch();
  buttons->addWidget(openFolder_);
  buttons->addWidget(addFolder_);
  buttons->addStretch();
  auto* chooserColumn = new QVBoxLayout;
  chooserColumn->addStretch();
  chooserColumn->addLayout(buttons);
  chooserColumn->addSpacing(4);
  chooserColumn->addWidget(chooser_);
  chooserColumn->addStretch();
  auto* chooserBox = new QWidget;
  chooserBox->setFixedWidth(chooserWidth);
  chooserBox->setLayout(chooserColumn);

  tileLayout_->setContentsMargins(0, 0, 0, 0);
  tileLayout_->setSpacing(0);
  // This stretch stays the last item of the row; showStills() counts on it when it inserts tiles.
  tileLayout_->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidget(tileRow_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette faint = stripText_->palette();
  faint.setColor(QPalette::WindowText, QColor(255, 255, 255, 77));
  stripText_->setPalette(faint);
  stripText_->setContentsMargins(8, 8, 8, 8);
  strip_->addWidget(stripText_);
  strip_->addWidget(scroll);

  auto* content = new QWidget;
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(chooserBox);
  row->addWidget(strip_, 1);
  setContent(content);

  // The folder list and the selection are separate observables, and showFolders() reads both, so a
  // change of either one redraws the chooser.
  subscriptions_.push_back(stills_.folders().subscribe([this](const auto&) { showFolders(); }));
  subscriptions_.push_back(
      stills_.selectedFolder().subscribe([this](const auto&) { showFolders(); }));
  subscriptions_.push_back(stills_.stills().subscribe([this](const auto&) { showStills(); }));
  subscriptions_.push_back(
      reference_.selected().subscribe([this](const auto&) { markActiveTile(); }));
  // A tile is active only with a selected still and the overlay on, so both sources lead to
  // markActiveTile().
  subscriptions_.push_back(state_.viewOptions.subscribe([this](const auto&) { markActiveTile(); }));
  // Fills the widgets from the values that are already there.
  showFolders();
  showStills();
}

// subscriptions_ is the last member and so is destroyed first, before the tile map and before
// QWidget deletes the child widgets that the callbacks use.
StillsBrowser::~StillsBrowser() = default;

QWidget* StillsBrowser::chooserPage() const { return chooser_->currentWidget(); }
QWidget* StillsBrowser::stripPage() const { return strip_->currentWidget(); }

std::vector<StillTile*> StillsBrowser::tiles() const {
  std::vector<StillTile*> tiles;
  // Follows the order of the list, while the map is sorted by path. at() finds every entry because
  // showStills() replaces the map and shown_ together. During a reload this still returns the
  // previous tiles.
  for (const imaging::StillEntry& entry : shown_) tiles.push_back(tilesByFile_.at(entry.file));
  return tiles;
}

void StillsBrowser::showFolders() {
  const imaging::StillsFolders& folders = stills_.folders().value();
  addFolder_->setEnabled(stills_.rootReady());
  openFolder_->setFolder(stills_.selectedFolder().value().folder);
  openFolder_->setVisible(stills_.selectedFolder().value().folder.has_value());
  // Until the folders are ready the text page covers the list, whose old items stay untouched.
  if (folders.load != imaging::StillsLoad::ready) {
    chooserText_->setText(folders.load == imaging::StillsLoad::loading
                              ? QStringLiteral("Loading...")
                              : QStringLiteral("Error: ") + QString::fromStdString(folders.error));
    chooser_->setCurrentIndex(chooserTextPage);
    return;
  }
  folderList_->clear();
  int current = -1;
  for (const std::filesystem::path& folder : folders.folders) {
    const std::string name = folder.filename().string();
    const Icon icon = imaging::isDatedFolderName(name) ? Icon::datedFolder : Icon::namedFolder;
    folderList_->addItem(QIcon(iconPixmap(icon, 16, Qt::white, devicePixelRatioF())),
                         QString::fromStdString(name), pathText(folder));
    // The item just added is the last one, so the third folder gets index 3 - 1 = 2. With no
    // folder selected the optional is empty and equals no path, which leaves current at -1.
    if (stills_.selectedFolder().value().folder == folder) current = folderList_->count() - 1;
  }
  folderList_->setCurrentIndex(current);  // none shows "Select Directory"
  chooser_->setCurrentIndex(chooserListPage);
}

void StillsBrowser::showStills() {
  const imaging::StillsList& list = stills_.stills().value();
  if (list.load != imaging::StillsLoad::ready || list.stills.empty()) {
    stripText_->setText(list.load == imaging::StillsLoad::loading ? QStringLiteral("Loading...")
                        : list.load == imaging::StillsLoad::failed
                            ? QStringLiteral("Error: ") + QString::fromStdString(list.error)
                            : QStringLiteral("No Frames"));
    strip_->setCurrentIndex(stripTextPage);
    if (list.load == imaging::StillsLoad::loading) return;  // the old tiles stay until the new list
  }
  // Tiles still wanted move from tilesByFile_ to `kept`, and what remains is deleted below. With
  // tiles for a and b and a new list of b and c, b is reused, c is made and a is deleted.
  std::map<std::filesystem::path, StillTile*> kept;
  for (const imaging::StillEntry& entry : list.stills) {
    StillTile* tile = nullptr;
    if (auto found = tilesByFile_.find(entry.file); found != tilesByFile_.end()) {
      tile = found->second;
      tilesByFile_.erase(found);
    } else {
      tile = new StillTile(entry.file, tileRow_);
    }
    // A reused tile is taken out first so that it can move to its new place; for a new tile this
    // does nothing. With one tile placed and the stretch, count() is 2 and the next tile goes in
    // at 1.
    tileLayout_->removeWidget(tile);
    tileLayout_->insertWidget(tileLayout_->count() - 1, tile);  // before the stretch, in list order
    // A reused tile still has the connection of the last reload. Without this, one click would run
    // the handler once for each reload, with old entries as well.
    tile->disconnect(this);
    // The entry is captured by value, because the list it comes from may be replaced before the
    // click.
    connect(tile, &StillTile::clicked, this, [this, entry] {
      reference_.showReferenceStill(entry);
      state_.viewOptions.update([](core::ViewOptions options) {
        options.overlayEnabled = true;
        return options;
      });
    });
    // Only tiles without a picture ask for one, so a reload does not repeat finished work.
    if (tile->thumbnail().isNull()) requestThumbnail(tile, entry);
    kept.emplace(entry.file, tile);
  }
  // The files of these tiles are no longer listed. If one of them carried the buttons, those live
  // on in the row, and markActiveTile() below hides or moves them.
  for (auto& [file, tile] : tilesByFile_) delete tile;
  tilesByFile_ = std::move(kept);
  shown_ = list.stills;
  if (!shown_.empty()) strip_->setCurrentIndex(stripTilesPage);
  markActiveTile();
}

void StillsBrowser::requestThumbnail(StillTile* tile, const imaging::StillEntry& entry) {
  // The pixels may arrive after a reload has deleted the tile; the guard is null then and the
  // answer is dropped. Without pixels the thumbnail stays null, so the next showStills() asks
  // again.
  QPointer<StillTile> guard(tile);
  stills_.thumbnail(entry, [guard](imaging::FrameBytes pixels) {
    if (guard && pixels) guard->setThumbnail(thumbnailImage(pixels));
  });
}

void StillsBrowser::markActiveTile() {
  const std::optional<imaging::StillEntry>& selected = reference_.selected().value();
  const bool overlayOn = state_.viewOptions.value().overlayEnabled;
  StillTile* active = nullptr;
  for (auto& [file, tile] : tilesByFile_) {
    // Files are unique keys, so at most one tile is active. The test of `selected` comes before
    // the access to its file.
    tile->setActive(overlayOn && selected && selected->file == file);
    if (tile->isActive()) active = tile;
  }
  // With no active tile this passes null, which hides the buttons.
  actions_->attachTo(active);
}

}  // namespace nrv::ui
