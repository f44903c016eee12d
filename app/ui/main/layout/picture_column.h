#pragma once
// The left column of the upper area, top to bottom: room for the expanded toolbar, the timecode
// display, the picture (all remaining height) and the reference-frame browser.
#include <QWidget>

class QLabel;

namespace nrv::ui {

class AnimatedReveal;
class CrossFadeStack;
class PanelSlot;

inline constexpr int kToolbarRoomHeight = 50;
inline constexpr int kFrameBrowserHeight = 100;

class PictureColumn : public QWidget {
  Q_OBJECT

 public:
  explicit PictureColumn(QWidget* parent = nullptr);

  void setToolbarExpanded(bool expanded);
  // The live timecode shows while set and a display has been given; otherwise the placeholder.
  void setShowTimecode(bool show);
  void setShowFrameBrowser(bool show);

  // Pieces other parts of the screen provide; the column takes ownership.
  void setPicture(QWidget* picture);
  void setTimecodeDisplay(QWidget* display);
  void setFrameBrowser(QWidget* browser);

  AnimatedReveal* toolbarRoom() const { return toolbarRoom_; }
  CrossFadeStack* timecode() const { return timecode_; }
  QLabel* timecodePlaceholder() const { return placeholder_; }
  PanelSlot* pictureSlot() const { return picture_; }
  AnimatedReveal* frameBrowser() const { return frameBrowser_; }

 private:
  void applyTimecode();

  AnimatedReveal* toolbarRoom_;
  CrossFadeStack* timecode_;
  QLabel* placeholder_;
  PanelSlot* picture_;
  PanelSlot* browserSlot_;
  AnimatedReveal* frameBrowser_;
  bool showTimecode_ = false;
  bool hasTimecodeDisplay_ = false;
};

}  // namespace nrv::ui
