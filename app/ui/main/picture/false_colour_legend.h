#pragma once
// The strip left of the picture while false colour is on: a checkerboard column along its right
// edge (transparent stops of the map show as checkerboard), the false-colour scale over it and
// the colour-picker marks on the scale. The scale and the marks come from their own painters.
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace nrv::ui {

inline constexpr int kFalseColourLegendWidth = 82;
inline constexpr int kFalseColourLegendCheckerWidth = 40;
inline constexpr int kFalseColourLegendAnimationMs = 250;

class FalseColourLegend : public QWidget {
  Q_OBJECT

 public:
  using LayerPainter = std::function<void(QPainter&, const QRectF& legend)>;

  explicit FalseColourLegend(QWidget* parent = nullptr);

  void setScalePainter(LayerPainter painter);
  void setMarksPainter(LayerPainter painter);
  void setShowMarks(bool show);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap tile_;
  LayerPainter scalePainter_;
  LayerPainter marksPainter_;
  bool showMarks_ = false;
};

}  // namespace nrv::ui
