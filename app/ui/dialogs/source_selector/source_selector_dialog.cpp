/*
 * Shows the services' source lists in three columns and turns a press on a row into a SourceChoice
 * for the handler. List news, filter edits, the search timer and refresh steps all lead to
 * rebuild(), which takes a new copy of the lists and offers it to each column. A column compares
 * it with the snapshot of what it shows and returns early when nothing differs, so rebuild() may
 * be called freely. Cameras are tracked by their position in the service's list, not by their
 * place on screen, and the expansion flags use the same index.
 */
#include "ui/dialogs/source_selector/source_selector_dialog.h"

#include "ui/controls/guarded_call.h"
#include "ui/dialogs/source_selector/camera_block.h"
#include "ui/dialogs/source_selector/source_column.h"
#include "ui/dialogs/source_selector/source_ranking.h"
#include "ui/dialogs/source_selector/source_row_button.h"
#include "ui/dialogs/source_selector/source_services.h"
#include "ui/shortcuts/shortcut_bindings.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"
#include "ui/toolbar/circular_progress.h"
#include "ui/toolbar/toolbar_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

// The three 300-pixel columns take 900 of the 964 pixels, leaving 64 for the two dividers and the
// six stretches around them.
constexpr QSize kSourceArea{964, 500};
constexpr int kFilterMinWidth_px = 100;
constexpr int kFilterMaxWidth_px = 350;
constexpr int kSpinner_px = 15;
constexpr int kSpinnerStroke_px = 2;
constexpr int kAreaTopGap_px = 8;
constexpr int kPadding_px = 16;
// The spinner can lag behind a search started elsewhere by about this long.
constexpr int kSearchWatch_ms = 250;
constexpr QColor kCloseGrey{0x9E, 0x9E, 0x9E};

const QString kNoSources = QStringLiteral("No Sources Found");

QFrame* divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::VLine);
  line->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
  return line;
}

// Entry i belongs to rows[i]; the callers depend on this when they use rankByName's positions to
// index the source list.
template <class Row, class NameOf>
std::vector<QString> namesOf(const std::vector<Row>& rows, NameOf nameOf) {
  std::vector<QString> names;
  names.reserve(rows.size());
  for (const Row& row : rows) {
    names.push_back(QString::fromStdString(nameOf(row)));
  }
  return names;
}

}  // namespace

SourceSelectorDialog::SourceSelectorDialog(SourceServices& services, ChoiceHandler onChoice,
                                           QWidget* parent)
    : QDialog(parent),
      services_(services),
      onChoice_(std::move(onChoice)),
      searchWatch_(new QTimer(this)) {
  setObjectName(QStringLiteral("sourceSelectorDialog"));
  setWindowTitle(QStringLiteral("Select Source"));
  setStyleSheet(
      QStringLiteral("QDialog#sourceSelectorDialog { background-color: #141414; }"
                     "QLineEdit { background-color: #050505; color: white; border: 1px solid "
                     "#616161; padding: 4px; }"
                     "QPushButton#stopButton { background-color: #F44336; color: white; border: "
                     "none; padding: 8px 32px; }"
                     "QPushButton#stopButton:hover { background-color: #E53935; }"
                     "QPushButton#stopButton:pressed { background-color: #C62828; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPadding_px, kPadding_px, kPadding_px, kPadding_px);
  // Both builders must run before the first rebuild(), which dereferences filter_, spinner_ and
  // the three columns; they are null until then.
  layout->addWidget(buildTitleRow());
  layout->addWidget(buildSourceArea(), 0, Qt::AlignHCenter);
  stop_ = new QPushButton(QStringLiteral("Stop"));
  stop_->setObjectName(QStringLiteral("stopButton"));
  stop_->setFont(textFont(TextStyle::medium));
  connect(stop_, &QPushButton::clicked, this, [this] { choose(StopAllSources{}); });
  layout->addWidget(stop_, 0, Qt::AlignHCenter);

  // The S key closes the selector it opened; typed into the filter it is a letter.
  new ShortcutBindings(this, [this](ShortcutIntent) { reject(); },
                       {ShortcutIntent::toggleSourceSelector});
  // Lets the dialog itself hold the keyboard focus, so that S need not land in the filter.
  setFocusPolicy(Qt::StrongFocus);

  listsWatch_ = services_.watchLists([this] { rebuild(); });
  // A search started elsewhere (an earlier dialog, the HTTP API) ends without telling this one.
  connect(searchWatch_, &QTimer::timeout, this, [this] {
    if (searchShown() != searchWasShown_) rebuild();
  });
  searchWatch_->start(kSearchWatch_ms);
  // Fills the columns with the lists as they stand, before the refresh that the first show sets
  // off.
  rebuild();
}

SourceSelectorDialog::~SourceSelectorDialog() = default;

QWidget* SourceSelectorDialog::buildTitleRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(QStringLiteral("Select Source"));
  title->setTextFormat(Qt::PlainText);
  title->setFont(textFont(TextStyle::base));
  title->setStyleSheet(QStringLiteral("color: white;"));
  layout->addWidget(title);
  layout->addStretch(1);

  filter_ = new QLineEdit;
  filter_->setObjectName(QStringLiteral("sourceFilter"));
  filter_->setMinimumWidth(kFilterMinWidth_px);
  filter_->setMaximumWidth(kFilterMaxWidth_px);
  filter_->setFont(textFont(TextStyle::small));
  // Filter edits touch no service list: they run the ranking again over the current copies. Return
  // does the same, and changes nothing if the snapshots still match.
  connect(filter_, &QLineEdit::textChanged, this, [this] { rebuild(); });
  connect(filter_, &QLineEdit::returnPressed, this, [this] { rebuild(); });
  layout->addWidget(filter_, 1);

  spinner_ = new CircularProgress(kSpinner_px, kSpinnerStroke_px, 0, colors::primary);
  layout->addWidget(spinner_);

  // The button keeps its own tooltip; the box around it names the action in one word.
  auto* refreshBox = new QWidget;
  auto* refreshLayout = new QHBoxLayout(refreshBox);
  refreshLayout->setContentsMargins(0, 0, 0, 0);
  refresh_ = new ToolbarButton;
  refresh_->setState(
      ToolbarButtonState{.tooltip = QStringLiteral("Refresh Sources"), .icon = Icon::refresh});
  connect(refresh_, &QAbstractButton::clicked, this, [this] {
    callGuarded("refreshing the sources", std::function<void()>([this] { refreshSources(); }));
  });
  refreshLayout->addWidget(refresh_);
  refreshTooltip_ = new ShortcutTooltip(refreshBox, kToolbarTooltipWait_ms);
  refreshTooltip_->setText(QStringLiteral("Refresh"));
  layout->addWidget(refreshBox);

  close_ = new ToolbarButton;
  ToolbarButtonState closeState{.tooltip = {}, .icon = Icon::close};
  closeState.inactiveColour = kCloseGrey;
  close_->setState(closeState);
  connect(close_, &QAbstractButton::clicked, this, &QDialog::reject);
  layout->addWidget(close_);
  return row;
}

QWidget* SourceSelectorDialog::buildSourceArea() {
  ndi_ = new SourceColumn(QStringLiteral("NDI®"), SourceColumn::Badge::none);
  cameras_ = new SourceColumn(QStringLiteral("Cameras"), SourceColumn::Badge::beta);
  deckLink_ = new SourceColumn(QStringLiteral("BMD DeckLink"), SourceColumn::Badge::beta);

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("sourceColumns"));
  auto* outer = new QVBoxLayout(content);
  outer->setContentsMargins(0, kAreaTopGap_px, 0, 0);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(0);
  columns->addStretch(1);
  columns->addWidget(ndi_);
  columns->addStretch(1);
  columns->addWidget(divider());
  columns->addStretch(1);
  columns->addWidget(cameras_);
  columns->addStretch(1);
  columns->addWidget(divider());
  columns->addStretch(1);
  columns->addWidget(deckLink_);
  columns->addStretch(1);
  outer->addLayout(columns, 1);

  area_ = new QScrollArea;
  area_->setObjectName(QStringLiteral("sourceArea"));
  area_->setFixedSize(kSourceArea);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Each column scrolls its own rows, so the area around them needs no vertical bar.
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setWidgetResizable(true);
  area_->setWidget(content);
  area_->setStyleSheet(
      QStringLiteral("QScrollArea#sourceArea, QWidget#sourceColumns { background: transparent; }"));
  return area_;
}

void SourceSelectorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog takes the keys (S closes it); the filter only once the user goes there.
  focusDialogWhenShown(this);
  // A dialog can be shown more than once, but it refreshes by itself only the first time.
  if (!refreshedOnce_) {
    refreshedOnce_ = true;
    // After the first frame has been drawn with the lists as they are.
    QTimer::singleShot(0, this, [this] {
      callGuarded("refreshing the sources", std::function<void()>([this] { refreshSources(); }));
    });
  }
}

// Works as a chain: the cameras are enumerated first, and their callback starts the NDI search and
// the DeckLink listing. The callbacks may run after the dialog has closed or been destroyed, so
// they hold a QPointer instead of this and do nothing unless the dialog is still visible.
void SourceSelectorDialog::refreshSources() {
  const QPointer<SourceSelectorDialog> self(this);
  const auto open = [self] { return self && self->isVisible(); };
  services_.enumerateCameraDevices([self, open] {
    if (!open()) return;
    // After a new enumeration a position may mean another device, so old flags cannot be carried
    // over. Three cameras give three false flags, and all blocks start collapsed.
    self->expandedCameras_.assign(self->services_.lists().cameras.size(), false);
    // A refresh during this dialog's own search does not start a second one, yet still lists the
    // cameras and DeckLink devices again.
    if (!self->searching_) {
      // Set before the redraw, so that an empty NDI column already reads "Searching..." when the
      // search starts.
      self->searching_ = true;
      self->rebuild();
      // The first callback just redraws with the senders known so far; the second ends the search
      // and clears the flag.
      self->services_.enumerateNdiSources(
          [self, open] {
            if (open()) self->rebuild();
          },
          [self, open] {
            if (!open()) return;
            self->searching_ = false;
            self->rebuild();
          });
    }
    self->services_.enumerateDeckLinkSources();
    // Needed even when no search was started above, to show the new flags and DeckLink devices.
    self->rebuild();
  });
}

// Combines this dialog's own search with one the services report, whoever started it;
// isSearching() covers the first alone.
bool SourceSelectorDialog::searchShown() const { return searching_ || services_.isNdiSearching(); }

void SourceSelectorDialog::rebuild() {
  const SourceLists lists = services_.lists();
  const QString filter = filter_->text();
  // Remembered for the timer, which rebuilds when the live value no longer matches this one.
  searchWasShown_ = searchShown();
  spinner_->setVisible(searchWasShown_);
  showNdi(lists, filter, searchWasShown_);
  showCameras(lists, filter);
  showDeckLink(lists, filter);
}

// The search state is part of the snapshot because the empty text depends on it: when a search
// ends without senders, the lists are equal but "Searching..." must give way to "No Sources
// Found".
void SourceSelectorDialog::showNdi(const SourceLists& lists, const QString& filter,
                                   bool searching) {
  ShownNdi shown{lists.ndi, filter, searching};
  // The snapshot starts out unset and then equals nothing, so the first call fills the column even
  // for an empty list.
  if (shownNdi_ == shown) return;
  shownNdi_ = std::move(shown);
  if (lists.ndi.empty()) {
    ndi_->showEmpty(searching ? QStringLiteral("Searching...") : kNoSources);
    return;
  }
  std::vector<QWidget*> rows;
  for (std::size_t position :
       rankByName(namesOf(lists.ndi, [](const auto& s) { return s.name(); }), filter)) {
    const input::NdiSource& source = lists.ndi[position];
    auto* row = SourceRowButton::withName(QString::fromStdString(source.name()));
    // The lambda copies the source: the reference points into rebuild()'s local lists, which are
    // gone by the time of a click.
    connect(row, &QAbstractButton::clicked, this, [this, source] { choose(NdiChoice{source}); });
    rows.push_back(row);
  }
  ndi_->showRows(rows);
}

// Has three outcomes: nothing changed, only the expansion flags changed, or the list or filter
// changed. Only the last one replaces the blocks; the second keeps them alive so that they can
// fold in place.
void SourceSelectorDialog::showCameras(const SourceLists& lists, const QString& filter) {
  ShownCameras shown{lists.cameras, filter, expandedCameras_};
  if (shownCameras_ == shown) return;
  if (shownCameras_ && shownCameras_->cameras == shown.cameras &&
      shownCameras_->filter == shown.filter) {
    shownCameras_ = std::move(shown);
    for (CameraBlock* block : cameraBlocks()) {  // only the flags changed: the blocks fold in place
      // Blocks stand in ranked order, so the flag is looked up by the position each one carries,
      // not by its place in the column. A position beyond the flags counts as collapsed.
      const auto position = static_cast<std::size_t>(block->position());
      block->setExpanded(position < expandedCameras_.size() && expandedCameras_[position]);
    }
    return;
  }
  shownCameras_ = std::move(shown);
  if (lists.cameras.empty()) {
    cameras_->showEmpty(kNoSources);
    return;
  }
  std::vector<QWidget*> rows;
  // If the ranking is 2, 0, 1, the top block is camera 2: it carries position 2 and reads
  // expandedCameras_[2].
  for (std::size_t position :
       rankByName(namesOf(lists.cameras, [](const auto& c) { return c.device.name; }), filter)) {
    const bool expanded = position < expandedCameras_.size() && expandedCameras_[position];
    auto* block = new CameraBlock(lists.cameras[position], static_cast<std::int64_t>(position),
                                  expanded, [this](const SourceChoice& choice) { choose(choice); });
    connect(block, &CameraBlock::headerPressed, this, &SourceSelectorDialog::flipCamera);
    rows.push_back(block);
  }
  cameras_->showRows(rows);
}

// No search state is kept here, so an empty list reads "No Sources Found" even while NDI is
// searching.
void SourceSelectorDialog::showDeckLink(const SourceLists& lists, const QString& filter) {
  ShownDeckLink shown{lists.deckLink, filter};
  if (shownDeckLink_ == shown) return;
  shownDeckLink_ = std::move(shown);
  if (lists.deckLink.empty()) {
    deckLink_->showEmpty(kNoSources);
    return;
  }
  std::vector<QWidget*> rows;
  for (std::size_t position :
       rankByName(namesOf(lists.deckLink, [](const auto& d) { return d.name; }), filter)) {
    const DeckLinkDeviceEntry& device = lists.deckLink[position];
    auto* row = SourceRowButton::withName(QString::fromStdString(device.name));
    // Captures the ID alone, by value, so devices of the same name remain distinct and the click
    // does not depend on the local lists.
    connect(row, &QAbstractButton::clicked, this,
            [this, id = device.persistentId] { choose(DeckLinkChoice{id}); });
    rows.push_back(row);
  }
  deckLink_->showRows(rows);
}

// A camera listed after the last refresh has no flag yet and stays collapsed.
void SourceSelectorDialog::flipCamera(std::int64_t position) {
  if (position < 0 || static_cast<std::size_t>(position) >= expandedCameras_.size()) {
    return;
  }
  const auto index = static_cast<std::size_t>(position);
  expandedCameras_[index] = !expandedCameras_[index];
  // Normally this folds the existing blocks. If the cameras have changed meanwhile, it replaces
  // them, including the block whose signal is being handled, which survives until control returns
  // because the column defers deletion.
  showCameras(services_.lists(), filter_->text());
}

// Returns the blocks from top to bottom as shown, which under a filter can differ from the order
// of their positions. While the column shows its empty text the result is empty.
std::vector<CameraBlock*> SourceSelectorDialog::cameraBlocks() const {
  std::vector<CameraBlock*> blocks;
  for (QWidget* row : cameras_->rows()) {
    if (auto* block = qobject_cast<CameraBlock*>(row)) {
      blocks.push_back(block);
    }
  }
  return blocks;
}

// The common end of all choices, "Stop" included. The handler runs while the dialog is still open;
// accept() then closes it and emits finished, on which the opener resets its state.
void SourceSelectorDialog::choose(const SourceChoice& choice) {
  callGuarded("opening the chosen source", onChoice_, choice);
  accept();
}

}  // namespace nrv::ui
