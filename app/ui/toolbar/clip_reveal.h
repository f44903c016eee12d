#pragma once
// A box that collapses its content to nothing along one axis and opens it back to the content's
// own size, animated on the panel curve and clipped while it moves (the content keeps its full
// size and slides under the box's edge). Unlike AnimatedReveal the content does not fade and
// may change its size while shown: the box follows it.
#include <QWidget>

namespace nrv::ui {

class PanelAnimation;

class ClipReveal : public QWidget {
  Q_OBJECT

 public:
  enum class Axis { width, height };

  // Takes ownership of `content`; starts shown.
  ClipReveal(Axis axis, QWidget* content, int duration_ms, QWidget* parent = nullptr);

  void setShown(bool shown, bool animate = true);
  bool isShown() const;
  bool isAnimating() const;
  double progress() const;
  QWidget* content() const { return content_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void apply();
  void placeContent();

  Axis axis_;
  QWidget* content_;
  PanelAnimation* animation_;
};

}  // namespace nrv::ui
