#pragma once
// The picture view: the false-colour legend, which slides in while false colour is on, beside
// the picture canvas that takes the rest of the width, with the mask editor over the picture.
#include <QWidget>

namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::ui {

class AnimatedReveal;
class FalseColourLegend;
class MaskOverlay;
class PictureCanvas;

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  void setFalseColourShown(bool shown);

  PictureCanvas* canvas() const { return canvas_; }
  FalseColourLegend* legend() const { return legend_; }
  AnimatedReveal* legendReveal() const { return legendReveal_; }
  // The mask editor over the picture (the canvas owns it).
  MaskOverlay* maskOverlay() const { return maskOverlay_; }

 private:
  FalseColourLegend* legend_;
  AnimatedReveal* legendReveal_;
  PictureCanvas* canvas_;
  MaskOverlay* maskOverlay_;
};

}  // namespace nrv::ui
