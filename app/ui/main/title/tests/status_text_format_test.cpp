/*
 * Checks the formatters against complete expected strings and exact colours, so padding, spacing
 * and decimals are covered along with the arithmetic. Ordinary figures come first, then zero, NaN,
 * infinite and oversized ones that must still give readable output.
 */
#include "ui/main/title/status_text_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace nrv::ui {
namespace {

TEST(SourceLabel, NameAndWholeFrameSize) {
  EXPECT_EQ(sourceLabel(QStringLiteral("CAM 1 (Studio)"), 1920.0, 1080.0),
            QStringLiteral("CAM 1 (Studio) 1920 x 1080"));
  // 1280.7 would round to 1281, so this also pins down that sizes are truncated.
  EXPECT_EQ(sourceLabel(std::nullopt, 1280.7, 720.2), QStringLiteral("No Source 1280 x 720"))
      << "without a source the last known size stays";
  EXPECT_EQ(sourceLabel(std::nullopt, 0, 0), QStringLiteral("No Source 0 x 0"));
}

TEST(SourceLabel, SaysWhenTheSourceStopped) {
  EXPECT_EQ(sourceLabel(QStringLiteral("DeckLink Sim UHD 10-bit RGB"), 3840.0, 2160.0, true),
            QStringLiteral("DeckLink Sim UHD 10-bit RGB 3840 x 2160 (stopped)"));
}

TEST(StatisticsText, TheWorkedExample) {
  // 25 fps source, 39 ms between the last two frames, 7.5 ms last, 8 ms average.
  const ProcessingFigures figures{1'000'000.0 / 39'000.0, 7500, 8000.0};
  // 39 ms between frames is about 25.6 fps, which is limited to the source's 25.0.
  EXPECT_EQ(statisticsText(25.0, figures),
            QStringLiteral("025.0/25.0fps 07.50ms avg: 08.00ms 125.00fps (max)"));
}

TEST(StatisticsText, EdgeFigures) {
  struct Case {
    double sourceRate;
    ProcessingFigures figures;
    const char* expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // In order: a zero source rate holds 60 fps down to 0, 12.346 ms rounds to 12.35, an infinite
  // rate becomes the source's 50, NaN prints as zeros, and figures wider than the padding stay
  // whole.
  const Case cases[] = {
      {0.0, {60.0, 0, 0.0}, "000.0/0.0fps 00.00ms avg: 00.00ms 00.00fps (max)"},
      {59.94, {30.0, 12346, 16683.0}, "030.0/59.9fps 12.35ms avg: 16.68ms 59.94fps (max)"},
      {50.0, {inf, 250, 250.0}, "050.0/50.0fps 00.25ms avg: 00.25ms 4000.00fps (max)"},
      {nan, {nan, 0, nan}, "000.0/0.0fps 00.00ms avg: 00.00ms 00.00fps (max)"},
      {25.0,
       {25.0, 123'456'789, 123'456'789.0},
       "025.0/25.0fps 123456.79ms avg: 123456.79ms 00.01fps (max)"},
  };
  for (const Case& c : cases) {
    // With a std::string on one side, the const char* is compared by its text and not by its
    // address.
    EXPECT_EQ(statisticsText(c.sourceRate, c.figures).toStdString(), c.expected);
  }
}

TEST(ProcessingRatio, FramesPossiblePerSourceFrame) {
  EXPECT_DOUBLE_EQ(processingRatio(25.0, 8000), 5.0);
  EXPECT_DOUBLE_EQ(processingRatio(50.0, 40000), 0.5);
  EXPECT_EQ(processingRatio(0.0, 8000), 0.0);
  EXPECT_EQ(processingRatio(25.0, 0), 0.0);
  EXPECT_EQ(processingRatio(std::numeric_limits<double>::quiet_NaN(), 8000), 0.0);
}

TEST(StatisticsColour, RedBehindGreenKeepingUpAlwaysAlpha167) {
  EXPECT_EQ(statisticsColour(0.0), QColor(0xFF, 0x61, 0x45, 167));
  EXPECT_EQ(statisticsColour(1.0), QColor(0x75, 0xFF, 0x75, 167));
  EXPECT_EQ(statisticsColour(7.0), QColor(0x75, 0xFF, 0x75, 167));
  EXPECT_EQ(statisticsColour(-1.0), statisticsColour(0.0));
  const QColor half = statisticsColour(0.5);
  // Integer division and the blend both drop fractions; the midpoint is 186, 176, 93.
  EXPECT_EQ(half, QColor(255 + (117 - 255) / 2, 97 + (255 - 97) / 2, 69 + (117 - 69) / 2, 167));
}

}  // namespace
}  // namespace nrv::ui
