/*
 * Checks how a colour of doubles becomes four bytes or one packed word, including channels out of
 * range.
 */
#include "core/settings/peaking_color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nrv::core {
namespace {

TEST(PeakingColor, PacksArgbAndRoundsHalvesAwayFromZero) {
  // 0.5 * 255 = 127.5 rounds up to 128; 0.2 * 255 = 51 exactly.
  const ColorF color{0.5, 0.2, 1.0, 0.0};
  // Alpha leads: 0x00, then red 128 = 0x80, green 51 = 0x33, blue 255 = 0xFF.
  EXPECT_EQ(colorToArgb32(color), 0x008033FFu);
  EXPECT_EQ(rgbaBytesFromColor(color), (RgbaBytes{128, 51, 255, 0}));
  EXPECT_EQ(rgbaBytesFromColor(ColorF{0.0, 1.0, 0.0, 1.0}), (RgbaBytes{0, 255, 0, 255}));
}

TEST(PeakingColor, ChannelsOutsideTheUnitRangeAreClampedNotWrapped) {
  EXPECT_EQ(rgbaBytesFromColor(ColorF{1.5, -0.2, std::nan(""), INFINITY}),
            (RgbaBytes{255, 0, 0, 255}));
}

}  // namespace
}  // namespace nrv::core
