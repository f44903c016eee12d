#pragma once
// The icon button of the toolbar (also used by dialogs): a 25-pixel icon in a 45-pixel box,
// coloured by its state, with the shortcut tooltip after a 333 ms rest of the pointer. While busy
// a progress ring takes the icon's place and presses do nothing.
#include "ui/toolbar/toolbar_button_state.h"

#include <QAbstractButton>

namespace nrv::ui {

class CircularProgress;
class ShortcutTooltip;

inline constexpr int kToolbarButtonBox_px = 45;
inline constexpr int kToolbarIcon_px = 25;
inline constexpr int kToolbarTooltipWait_ms = 333;

class ToolbarButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ToolbarButton(QWidget* parent = nullptr);

  void setState(const ToolbarButtonState& state);
  const ToolbarButtonState& state() const { return state_; }
  QColor currentIconColour() const { return iconColour(state_); }
  ShortcutTooltip& tooltip() const { return *tooltip_; }
  bool isShowingProgress() const;

  QSize sizeHint() const override { return {kToolbarButtonBox_px, kToolbarButtonBox_px}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ToolbarButtonState state_;
  ShortcutTooltip* tooltip_;
  CircularProgress* progress_;
};

}  // namespace nrv::ui
