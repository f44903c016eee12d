#pragma once
// A box that shows or hides its content by animating its width or height and the content's
// opacity together. Hidden, the content stays built but is not shown and takes no input.
#include "ui/controls/panel_animation.h"

#include <QWidget>

class QGraphicsOpacityEffect;

namespace nrv::ui {

class AnimatedReveal : public QWidget {
  Q_OBJECT

 public:
  enum class Axis {
    width,     // the width moves between 0 and the shown extent
    height,    // the height moves between 0 and the shown extent
    fadeOnly,  // only the opacity moves; the box has the content's own size while shown
  };

  // Takes ownership of `content`. `shownExtent` is ignored for Axis::fadeOnly.
  AnimatedReveal(Axis axis, int shownExtent, QWidget* content, QWidget* parent = nullptr,
                 int duration_ms = kPanelAnimationMs);

  void setShown(bool shown, bool animate = true);
  bool isShown() const { return animation_->target() > 0.5; }
  double progress() const { return animation_->progress(); }
  bool isAnimating() const { return animation_->isRunning(); }
  QWidget* content() const { return content_; }
  int shownExtent() const { return shownExtent_; }
  // The extent along the axis at the current progress.
  int currentExtent() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void progressChanged(double progress);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyProgress(double progress);
  void placeContent();

  Axis axis_;
  int shownExtent_;
  QWidget* content_;
  QGraphicsOpacityEffect* opacity_;
  PanelAnimation* animation_;
};

}  // namespace nrv::ui
