#pragma once
// The window-manager operations the frame of the window uses, on one top-level widget. Moving
// and resizing go to the platform's own window move and resize when it offers them; elsewhere
// (the offscreen platform) the pointer's movement drives the window's geometry here.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

namespace nrv::ui {

class WindowOperations {
 public:
  explicit WindowOperations(QWidget* window);

  QWidget* window() const { return window_; }

  void close();
  bool isMinimized() const;
  bool canMinimize() const;
  void minimize();
  bool isMaximized() const;
  // A window with a fixed size cannot be maximized.
  bool canMaximize() const;
  // `vertically` stretches only the height over the screen's available height.
  void maximize(bool vertically = false);
  void restore();
  void unmaximize();
  bool isFullscreen() const;
  void setFullscreen(bool fullscreen);

  // Starts moving or resizing with the pointer at `globalPointer`. Returns false when the
  // platform took over the pointer; then no dragTo follows.
  bool startMove(QPoint globalPointer);
  bool startResize(Qt::Edges edges, QPoint globalPointer);
  // The pointer moved while a move or resize that the platform did not take is running.
  void dragTo(QPoint globalPointer);
  void endDrag();
  bool isDragging() const { return drag_.has_value(); }

 private:
  struct Drag {
    Qt::Edges edges;  // none: a move
    QPoint startPointer;
    QRect startGeometry;
  };
  QRect resized(const Drag& drag, QPoint delta) const;

  QPointer<QWidget> window_;
  std::optional<Drag> drag_;
};

}  // namespace nrv::ui
