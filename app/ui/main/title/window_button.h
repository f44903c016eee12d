#pragma once
// An icon button of the title bar: a white icon of size 25 on a background that follows the
// pointer (hovered, pressed or focused).
#include "ui/theme/icons.h"

#include <QAbstractButton>
#include <QColor>

namespace nrv::ui {

class WindowButton : public QAbstractButton {
  Q_OBJECT

 public:
  struct Look {
    QColor hovered;
    QColor pressedOrFocused;
  };

  WindowButton(Icon icon, Look look, QWidget* parent = nullptr);

  // The close button: #FF5252 pressed or focused, half of it hovered.
  static Look closeLook();
  // Minimize and maximize: a faint white under the pointer.
  static Look plainLook();

  Icon icon() const { return icon_; }
  QColor currentBackground() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Icon icon_;
  Look look_;
  bool hovered_ = false;
};

}  // namespace nrv::ui
