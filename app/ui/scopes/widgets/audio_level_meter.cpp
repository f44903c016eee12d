/*
 * Keeps its own copy of the peak levels, which a subscription replaces on every change, and paints
 * from that copy.
 */
#include "ui/scopes/widgets/audio_level_meter.h"

#include "ui/main/layout/working_layout_plan.h"
#include "ui/scopes/painters/audio_level_meter_painter.h"

#include <QPainter>

namespace nrv::ui {

AudioLevelMeter::AudioLevelMeter(const core::Observable<core::AudioLevels>& levels, QWidget* parent)
    : QWidget(parent),
      levels_(levels.value().peakLevels),
      subscription_(levels.subscribe([this](const core::AudioLevels& next) {
        levels_ = next.peakLevels;
        update();
      })) {
  setObjectName(QStringLiteral("audioLevelMeter"));
  // Qt no longer clears the background before painting, so paintEvent() has to cover the whole
  // widget itself, which its black fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize AudioLevelMeter::sizeHint() const { return {static_cast<int>(kAudioMeterWidth), 256}; }

void AudioLevelMeter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  paintAudioLevelMeter(painter, QSizeF(size()), levels_);
}

}  // namespace nrv::ui
