#pragma once
// The square icon button that opens a scope's options: a white options icon on a background
// that follows the pointer (focused, pressed, hovered), without padding or border.
#include <QAbstractButton>

namespace nrv::ui {

class ScopeOptionsButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ScopeOptionsButton(int side, QWidget* parent = nullptr);

  // The button and its icon are `side` pixels square.
  void setSide(int side);

  QSize sizeHint() const override;
  // The background for the pointer's present state (transparent when idle).
  QColor backgroundColour() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int side_;
};

}  // namespace nrv::ui
