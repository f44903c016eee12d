#pragma once
// The shared value slider of the side panels and scope pop-ups: a track with a thumb, optional
// divisions, a value label shown while dragging, and a reset gesture (double click) by which the
// owner puts the value back to its default.
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace nrv::ui {

class ValueSlider : public QWidget {
  Q_OBJECT

 public:
  using ValueHandler = std::function<void(double value)>;

  explicit ValueSlider(QColor thumbColour, QWidget* parent = nullptr);

  // `divisions` 0 means continuous. A range whose maximum is not above its minimum holds the
  // minimum only.
  void setRange(double minimum, double maximum, int divisions);
  // Clamped to the range and snapped to the divisions; calls no handler.
  void setValue(double value);
  double value() const { return value_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  int divisions() const { return divisions_; }
  // The value label; shown as plain text.
  void setLabel(const QString& label);
  QString label() const { return label_; }

  void setOnChanged(ValueHandler handler) { onChanged_ = std::move(handler); }  // while dragging
  void setOnChangeEnd(ValueHandler handler) { onChangeEnd_ = std::move(handler); }   // on release
  void setOnReset(std::function<void()> handler) { onReset_ = std::move(handler); }  // double click

  // The thumb's centre for a value, in widget coordinates.
  QPointF thumbCentre(double value) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double snapped(double value) const;
  double valueAt(double x) const;
  double step() const;
  QRectF trackRect() const;
  void changeTo(double value);

  QColor thumbColour_;
  double minimum_ = 0.0;
  double maximum_ = 1.0;
  int divisions_ = 0;
  double value_ = 0.0;
  QString label_;
  bool dragging_ = false;
  ValueHandler onChanged_;
  ValueHandler onChangeEnd_;
  std::function<void()> onReset_;
};

}  // namespace nrv::ui
