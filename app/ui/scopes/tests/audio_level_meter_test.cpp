// The audio level meter: its figures (bar heights on the dB scale, bar placing), and the
// painted panel following the audio level holder under the offscreen platform.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "core/observable/observable.h"
#include "core/state/audio_levels.h"
#include "ui/scopes/painters/audio_level_meter_painter.h"
#include "ui/scopes/widgets/audio_level_meter.h"

namespace nrv::ui {
namespace {

constexpr double kMeter = 84.0 * 3;  // a meter of 252: three pixels a dB

TEST(AudioLevelMeter, LevelsLandOnTheirMarks) {
  struct Case {
    double level;
    double db;  // where the bar's top lies on the scale
  };
  for (const Case& c : {Case{1.0, 4.0}, Case{0.0631, -20.0}, Case{0.81372, 2.21}}) {
    const double top = kMeter - audioLevelBarHeight(c.level, kMeter) + 8;
    EXPECT_NEAR(top, audioMeterMarkY(c.db, kMeter), 0.05) << c.level;
  }
  EXPECT_EQ(audioLevelBarHeight(0.0, kMeter), 0.0) << "silence: no bar";
  EXPECT_EQ(audioLevelBarHeight(100.0, kMeter), kMeter) << "clamped at the +24 mark";
  EXPECT_EQ(audioLevelBarHeight(std::nan(""), kMeter), kMeter) << "NaN: a full bar";
  EXPECT_EQ(audioMeterMarkY(24, kMeter), 8.0);
  EXPECT_EQ(audioMeterMarkY(-60, kMeter), kMeter + 8);
}

TEST(AudioLevelMeter, TwoChannelsOnAMeter125WideShareTheBarArea) {
  const QSizeF canvas(125, kMeter + 32);
  const QRectF first = audioLevelBarRect(canvas, 0, 2, 1.0);
  const QRectF second = audioLevelBarRect(canvas, 1, 2, 1.0);
  EXPECT_NEAR(first.width(), 95.0 / 3, 1e-9);
  EXPECT_NEAR(first.left(), 10.56, 0.01);
  EXPECT_NEAR(second.left(), 52.78, 0.01);
  EXPECT_EQ(first.bottom(), kMeter + 8);
  EXPECT_EQ(audioMeterMarkLabel(24), "+24");
  EXPECT_EQ(audioMeterMarkLabel(0), "0dBu");
  EXPECT_EQ(audioMeterMarkLabel(-60), "-60");
}

// The top of the bar in a column: its first pixel of the bars' green; -1 without a bar.
int barTop(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    const QColor c = image.pixelColor(x, y);
    if (c.green() > 60 && c.blue() < 40) return y;
  }
  return -1;
}

TEST(AudioLevelMeter, ThePanelDrawsABarPerChannelAndNoneWithoutAudio) {
  core::Observable<core::AudioLevels> levels;
  AudioLevelMeter meter(levels);
  meter.resize(125, static_cast<int>(kMeter) + 32);
  const int firstBarMiddle = 26;  // 10.56 + 31.67 / 2
  EXPECT_EQ(barTop(meter.grab().toImage(), firstBarMiddle), -1) << "no audio: no bars";

  levels.set(core::AudioLevels{{0.1, 1.0}});
  EXPECT_EQ(meter.shownLevels(), (std::vector<double>{0.1, 1.0}));
  const QImage twoBars = meter.grab().toImage();
  EXPECT_NEAR(barTop(twoBars, firstBarMiddle), audioLevelBarRect(meter.size(), 0, 2, 0.1).top(), 3)
      << "-20 dBFS";
  EXPECT_NEAR(barTop(twoBars, 68), audioMeterMarkY(4, kMeter), 3) << "full scale reads +4";

  levels.set(core::AudioLevels{});
  EXPECT_EQ(barTop(meter.grab().toImage(), firstBarMiddle), -1) << "the meter falls to nothing";
}

}  // namespace
}  // namespace nrv::ui
