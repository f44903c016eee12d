#pragma once
// The dialog in which the user picks the video source: the NDI senders, the cameras with their
// video modes and the DeckLink devices, in three columns ordered by the filter text, and "Stop".
// It refreshes the lists right after it first shows and on request, and closes as soon as a
// choice is made. It works on copies of the services' lists and hands on each choice by what
// identifies the source, so the order it shows never changes what the services hold.
#include "ui/dialogs/source_selector/source_choice.h"
#include "ui/dialogs/source_selector/source_lists.h"

#include "core/observable/subscription.h"

#include <QDialog>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;

namespace nrv::ui {

class CameraBlock;
class CircularProgress;
class SourceColumn;
class ShortcutTooltip;
class SourceServices;
class ToolbarButton;

class SourceSelectorDialog : public QDialog {
  Q_OBJECT

 public:
  using ChoiceHandler = std::function<void(const SourceChoice&)>;

  SourceSelectorDialog(SourceServices& services, ChoiceHandler onChoice, QWidget* parent = nullptr);
  ~SourceSelectorDialog() override;

  // Lists the cameras again, then (unless one runs) searches for NDI senders and lists the
  // DeckLink devices; the columns follow.
  void refreshSources();

  bool isSearching() const { return searching_; }
  const std::vector<bool>& expandedCameras() const { return expandedCameras_; }
  QLineEdit* filterField() const { return filter_; }
  ToolbarButton* refreshButton() const { return refresh_; }
  // The tooltip of the box around the refresh button.
  ShortcutTooltip* refreshTooltip() const { return refreshTooltip_; }
  ToolbarButton* closeButton() const { return close_; }
  QPushButton* stopButton() const { return stop_; }
  CircularProgress* searchIndicator() const { return spinner_; }
  QScrollArea* sourceArea() const { return area_; }
  SourceColumn* ndiColumn() const { return ndi_; }
  SourceColumn* cameraColumn() const { return cameras_; }
  SourceColumn* deckLinkColumn() const { return deckLink_; }
  std::vector<CameraBlock*> cameraBlocks() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildTitleRow();
  QWidget* buildSourceArea();
  void rebuild();
  void showNdi(const SourceLists& lists, const QString& filter, bool searching);
  void showCameras(const SourceLists& lists, const QString& filter);
  void showDeckLink(const SourceLists& lists, const QString& filter);
  void flipCamera(std::int64_t position);
  void choose(const SourceChoice& choice);
  bool searchShown() const;

  SourceServices& services_;
  ChoiceHandler onChoice_;
  // The dialog's own state.
  bool searching_ = false;             // a search this dialog started runs
  std::vector<bool> expandedCameras_;  // by the camera service's device position
  bool refreshedOnce_ = false;
  bool searchWasShown_ = false;
  // What each column shows, so that a change of one list rebuilds only its column (and a camera
  // whose modes are opening keeps its animation when a sender is found).
  struct ShownNdi {
    std::vector<input::NdiSource> sources;
    QString filter;
    bool searching = false;
    friend bool operator==(const ShownNdi&, const ShownNdi&) = default;
  };
  struct ShownCameras {
    std::vector<input::CameraSource> cameras;
    QString filter;
    std::vector<bool> expanded;
    friend bool operator==(const ShownCameras&, const ShownCameras&) = default;
  };
  struct ShownDeckLink {
    std::vector<DeckLinkDeviceEntry> devices;
    QString filter;
    friend bool operator==(const ShownDeckLink&, const ShownDeckLink&) = default;
  };
  std::optional<ShownNdi> shownNdi_;
  std::optional<ShownCameras> shownCameras_;
  std::optional<ShownDeckLink> shownDeckLink_;

  QLineEdit* filter_ = nullptr;
  CircularProgress* spinner_ = nullptr;
  ToolbarButton* refresh_ = nullptr;
  ShortcutTooltip* refreshTooltip_ = nullptr;
  ToolbarButton* close_ = nullptr;
  QScrollArea* area_ = nullptr;
  SourceColumn* ndi_ = nullptr;
  SourceColumn* cameras_ = nullptr;
  SourceColumn* deckLink_ = nullptr;
  QPushButton* stop_ = nullptr;
  QTimer* searchWatch_ = nullptr;
  core::Subscription listsWatch_;
};

}  // namespace nrv::ui
