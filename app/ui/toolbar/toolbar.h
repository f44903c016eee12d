#pragma once
// The strip of icon buttons in the top-left corner of the main screen: "Toggle Toolbar" first,
// then a 45-pixel row of every other button, which collapses to nothing (100 ms) while the
// toolbar is not expanded. The widget only shows a ToolbarModel and reports presses; what a
// press does is the controller's business.
#include "ui/toolbar/toolbar_model.h"

#include <QWidget>

#include <array>

class QFrame;

namespace nrv::ui {

class ClipReveal;
class CountBadge;
class ToolbarButton;

inline constexpr int kToolbarRowHeight_px = 45;
inline constexpr int kToolbarCollapse_ms = 100;

class Toolbar : public QWidget {
  Q_OBJECT

 public:
  explicit Toolbar(QWidget* parent = nullptr);

  void apply(const ToolbarModel& model);
  const ToolbarModel& model() const { return model_; }

  ToolbarButton* button(ToolbarButtonId id) const;
  // Whether the button is part of the row now (the row itself may be collapsed).
  bool isButtonPresent(ToolbarButtonId id) const;
  ClipReveal* row() const { return row_; }
  CountBadge* logsBadge() const { return logsBadge_; }
  QFrame* overlayGroup() const { return overlayGroup_; }

 signals:
  void pressed(ToolbarButtonId id);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr std::size_t kButtonCount =
      static_cast<std::size_t>(ToolbarButtonId::fullscreen) + 1;

  ToolbarButton* makeButton(ToolbarButtonId id);
  // The widget that stands in the row for the button (the badge around the logs button).
  QWidget* slotOf(ToolbarButtonId id) const;

  std::array<ToolbarButton*, kButtonCount> buttons_{};
  ClipReveal* row_;
  QFrame* overlayGroup_;
  CountBadge* logsBadge_;
  ToolbarModel model_;
};

}  // namespace nrv::ui
