#pragma once
// The audio level meter at the end of the bottom scope row: a panel whose whole area is the
// meter's canvas, repainted whenever the audio levels change (one bar per channel; no bars
// while no audio is received).
#include "core/observable/observable.h"
#include "core/state/audio_levels.h"

#include <QWidget>

namespace nrv::ui {

class AudioLevelMeter : public QWidget {
  Q_OBJECT

 public:
  explicit AudioLevelMeter(const core::Observable<core::AudioLevels>& levels,
                           QWidget* parent = nullptr);

  const std::vector<double>& shownLevels() const { return levels_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> levels_;
  core::Subscription subscription_;
};

}  // namespace nrv::ui
