#pragma once
// The main screen's drop target for ".cube" files: while files are dragged over the body an
// overlay "Drop Cube Files" lies over everything (taking no pointer events), green when the drop
// holds a LUT and red when it holds none; dropped LUTs are copied into the LUT folder, where the
// LUT list picks them up. A drop loads no LUT.
#include <QColor>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

namespace nrv::ui {

inline constexpr int kLutDropFadeMs = 200;

class LutDropOverlay : public QWidget {
  Q_OBJECT

 public:
  using FolderLookup = std::function<std::filesystem::path()>;

  // Covers body and accepts drops on it; lutFolder is asked at each drop.
  LutDropOverlay(QWidget* body, FolderLookup lutFolder);

  bool dragging() const { return dragging_; }
  std::optional<bool> validity() const { return validity_; }
  // The overlay's colour: dark grey before a drop, then green or red.
  QColor background() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setDragging(bool dragging);
  void dropped(const QList<QUrl>& urls);

  QWidget* body_;
  FolderLookup lutFolder_;
  bool dragging_ = false;
  std::optional<bool> validity_;
  QTimer settle_;  // the 200 ms after an exit or a drop
};

}  // namespace nrv::ui
