#pragma once
// The one animation of the main screen: every panel that shows or hides moves over 200 ms on a
// cubic ease-in-out curve with control points (0.42, 0) and (0.58, 1).
#include <QEasingCurve>
#include <QObject>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class QWidget;

namespace nrv::ui {

inline constexpr int kPanelAnimationMs = 200;

// QEasingCurve::InOutCubic is a different curve; this one is the cubic Bezier (0.42, 0)-(0.58, 1).
QEasingCurve panelEasingCurve();

// Sets a fading widget's opacity: hidden (no input) at 0, the effect's offscreen pass only while
// partly transparent.
void applyFade(QWidget& widget, QGraphicsOpacityEffect& effect, double opacity);

// A progress value between 0 and 1 that moves to its target on the panel curve and reports every
// step. A new target mid-way starts a fresh run from where the value is, so a quick show-hide-show
// never jumps.
class PanelAnimation : public QObject {
  Q_OBJECT

 public:
  using StepHandler = std::function<void(double progress)>;

  PanelAnimation(double initialProgress, StepHandler onStep, QObject* parent = nullptr,
                 int duration_ms = kPanelAnimationMs);
  ~PanelAnimation() override;

  // Animates towards `target` (0..1); with `animate` false jumps there at once.
  void setTarget(double target, bool animate = true);
  double target() const { return target_; }
  double progress() const { return progress_; }
  bool isRunning() const;
  int duration_ms() const { return duration_ms_; }

 private:
  void apply(double progress);

  StepHandler onStep_;
  QVariantAnimation* animation_;
  int duration_ms_;
  double target_;
  double progress_;
};

}  // namespace nrv::ui
