#pragma once
// The common frame of the side panels and pop-ups: a dark rounded surface around the content.
// Escape, pressed anywhere inside the frame, runs the frame's escape action (its owner closes the
// panel with it).
#include <QWidget>

#include <functional>

class QShortcut;

namespace nrv::ui {

class SidePanelFrame : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of `content`.
  explicit SidePanelFrame(QWidget* content, QWidget* parent = nullptr);

  void setEscapeAction(std::function<void()> action) { escapeAction_ = std::move(action); }
  QWidget* content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void runEscapeAction();

  QWidget* content_;
  std::function<void()> escapeAction_;
};

}  // namespace nrv::ui
