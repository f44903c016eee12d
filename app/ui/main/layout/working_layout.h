#pragma once
// The body of the main phase. Three layers: the layout proper (picture column and side panels,
// square scope, the bottom rows of scope panels and the audio meter), the toolbar pinned to the
// top-left corner in a horizontally scrolling strip, and the LUT drop zone over everything.
// The whole body takes file drops and hands them to the drop handler.
#include "ui/main/layout/working_layout_plan.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

namespace nrv::ui {

class PanelSlot;
class PictureColumn;
class SidePanelColumn;
class TransparentScrollArea;

struct FileDropHandler {
  std::function<void(const QList<QUrl>&)> entered;
  std::function<void()> left;
  std::function<void(const QList<QUrl>&)> dropped;
};

class WorkingLayout : public QWidget {
  Q_OBJECT

 public:
  explicit WorkingLayout(QWidget* parent = nullptr);

  void setAudioLevelEnabled(bool enabled);
  bool isNarrow() const { return plan_.narrow; }
  const WorkingLayoutPlan& plan() const { return plan_; }

  PictureColumn* pictureColumn() const { return pictureColumn_; }
  SidePanelColumn* sidePanels() const { return sidePanels_; }
  PanelSlot* scopePanel(int index) const {
    return scopePanels_.at(static_cast<std::size_t>(index));
  }
  PanelSlot* squareScope() const { return squareScope_; }
  PanelSlot* audioMeter() const { return audioMeter_; }
  // The piece of the upper area that holds the picture column and the side panels.
  QWidget* pictureAndPanels() const { return pictureAndPanels_; }

  // Layers other parts of the screen provide; the layout takes ownership.
  void setToolbar(QWidget* toolbar);
  void setDropZone(QWidget* dropZone);
  void setFileDropHandler(FileDropHandler handler) { dropHandler_ = std::move(handler); }
  QWidget* toolbarStrip() const;

  // Called after every layout pass with the new plan (the narrow flag may have changed).
  void setOnLayout(std::function<void(const WorkingLayoutPlan&)> onLayout) {
    onLayout_ = std::move(onLayout);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The toolbar's strip follows the toolbar's size as its buttons come and go.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void relayout();
  void placeLayers();

  QWidget* pictureAndPanels_;
  PictureColumn* pictureColumn_;
  SidePanelColumn* sidePanels_;
  PanelSlot* squareScope_;
  std::array<PanelSlot*, kScopePanelCount> scopePanels_{};
  PanelSlot* audioMeter_;
  TransparentScrollArea* toolbarStrip_;
  QWidget* dropZone_ = nullptr;
  bool audioLevelEnabled_ = false;
  WorkingLayoutPlan plan_;
  FileDropHandler dropHandler_;
  std::function<void(const WorkingLayoutPlan&)> onLayout_;
};

}  // namespace nrv::ui
