#pragma once
// An indeterminate circular progress indicator: an arc that turns while the widget is shown.
#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace nrv::ui {

class CircularProgress : public QWidget {
  Q_OBJECT

 public:
  // A `box_px` square with the ring `margin_px` inside its edge, drawn `stroke_px` wide.
  CircularProgress(int box_px, int stroke_px, int margin_px, QColor colour,
                   QWidget* parent = nullptr);

  bool isTurning() const;
  QSize sizeHint() const override { return {box_px_, box_px_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int box_px_;
  int stroke_px_;
  int margin_px_;
  QColor colour_;
  QVariantAnimation* turn_;
  double angle_deg_ = 0.0;
};

}  // namespace nrv::ui
