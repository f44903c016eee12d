#pragma once
// A thin progress line without a value: a white segment that sweeps along a faint track while
// something runs whose length is not known (start-up, shutdown).
#include <QWidget>

class QVariantAnimation;

namespace nrv::ui {

class ProgressLine : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressLine(QWidget* parent = nullptr);

  // The sweep's phase, 0..1 (for tests and screenshots that need a fixed frame).
  double phase() const { return phase_; }
  void setPhase(double phase);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QVariantAnimation* sweep_;
  double phase_ = 0.0;
};

}  // namespace nrv::ui
