#pragma once
// The side panels beside the picture: settings, colour filter and LUTs, colour-picker help,
// source metadata and logs, in that order, spread over the height and aligned to the right
// edge, in a column that scrolls vertically. A hidden panel has width 0; showing one animates
// its width and opacity together (the colour-picker help only fades).
#include <QWidget>

#include <array>
#include <functional>

namespace nrv::ui {

class AnimatedReveal;
class PanelSlot;
class SidePanelFrame;
class TransparentScrollArea;

enum class SidePanel { settings, colourFilter, colourPickerHelp, metadata, logs };
inline constexpr int kSidePanelCount = 5;

// The shown width of each panel; 0 for one that takes its content's width.
int sidePanelWidth(SidePanel panel);

class SidePanelColumn : public QWidget {
  Q_OBJECT

 public:
  explicit SidePanelColumn(QWidget* parent = nullptr);

  void setPanelShown(SidePanel panel, bool shown);
  bool isPanelShown(SidePanel panel) const;
  // Takes ownership of `content`.
  void setPanelContent(SidePanel panel, QWidget* content);
  // What Escape inside the panel does (its owner closes the panel).
  void setEscapeAction(SidePanel panel, std::function<void()> action);

  AnimatedReveal* reveal(SidePanel panel) const;
  SidePanelFrame* frame(SidePanel panel) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  struct Panel {
    AnimatedReveal* reveal;
    SidePanelFrame* frame;
    PanelSlot* slot;
  };
  void fitWidth();

  TransparentScrollArea* scroll_;
  std::array<Panel, kSidePanelCount> panels_{};
};

}  // namespace nrv::ui
