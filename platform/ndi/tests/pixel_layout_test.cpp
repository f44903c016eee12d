// The test pattern in every FourCC a sender can send: plane sizes, byte order, the moving box
// and the colour matrix. Each frame's last byte is read, so AddressSanitizer checks the size.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim_test_support.h"

namespace nrv::sim::testing {
namespace {

// Eight colour bars across 64 pixels are 8 pixels wide each, and the picture has 2048 pixels; the
// offsets in the table below rely on this.
constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 32;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;

class PixelLayoutTest : public SimNetworkTest {
 protected:
  // Adds the sender under a fixed name, so a second call in the same test needs ndisim_reset()
  // first, or the add is refused as a duplicate. The checks use EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  VideoFrame capture(uint32_t fourCC, int32_t width = kWidth, int32_t height = kHeight) {
    auto config = senderConfig("PATTERN");
    config.fourCC = fourCC;
    config.width = width;
    config.height = height;
    EXPECT_EQ(ndisim_add_sender(&config), ndisim_ok);
    receiver_ = connectTo("PATTERN");
    return VideoFrame::captureOne(receiver_.get(), "PATTERN");
  }

  // Kept in the fixture so that it outlives capture(). A local receiver would be destroyed on
  // return and take back the frame just handed to the test.
  ReceiverPtr receiver_;
};

// One format with its total size, its stride and some telling bytes. frameBytes covers all planes,
// so the last byte lies in the final plane.
struct LayoutCase {
  const char* name;
  uint32_t fourCC;
  int64_t frameBytes;
  int32_t lineStride;
  std::vector<std::pair<int64_t, uint8_t>> bytes;  // offset, value
};

// Top-left is the 75% white bar: Y 180, Cb = Cr = 128; RGB 191. Pixel 8 is the yellow bar.
const LayoutCase kLayouts[] = {
    {"UYVY",
     NDIlib_FourCC_video_type_UYVY,
     kPixels * 2,
     kWidth * 2,
     {{0, 128}, {1, 180}, {2, 128}, {3, 180}}},
    {"UYVA",
     NDIlib_FourCC_video_type_UYVA,
     kPixels * 3,
     kWidth * 2,
     {{1, 180}, {kPixels * 2, 255}}},
    {"BGRA",
     NDIlib_FourCC_video_type_BGRA,
     kPixels * 4,
     kWidth * 4,
     {{0, 191}, {3, 255}, {32, 0}, {33, 191}, {34, 191}, {35, 255}}},
    {"BGRX",
     NDIlib_FourCC_video_type_BGRX,
     kPixels * 4,
     kWidth * 4,
     {{32, 0}, {34, 191}, {35, 255}}},
    {"RGBA",
     NDIlib_FourCC_video_type_RGBA,
     kPixels * 4,
     kWidth * 4,
     {{32, 191}, {33, 191}, {34, 0}}},
    {"RGBX",
     NDIlib_FourCC_video_type_RGBX,
     kPixels * 4,
     kWidth * 4,
     {{32, 191}, {34, 0}, {35, 255}}},
    {"NV12",
     NDIlib_FourCC_video_type_NV12,
     kPixels * 3 / 2,
     kWidth,
     {{0, 180}, {kPixels, 128}, {kPixels + 1, 128}}},
    {"I420", NDIlib_FourCC_video_type_I420, kPixels * 3 / 2, kWidth, {{0, 180}, {kPixels, 128}}},
    {"YV12", NDIlib_FourCC_video_type_YV12, kPixels * 3 / 2, kWidth, {{0, 180}, {kPixels, 128}}},
    // 16-bit little-endian: Y 180 x 256 = 0xB400 + 0x40 (180.25 x 256), chroma 0x8000, alpha
    // 0xFFFF.
    {"P216",
     NDIlib_FourCC_video_type_P216,
     kPixels * 4,
     kWidth * 2,
     {{0, 0x40}, {1, 0xB4}, {kPixels * 2, 0x00}, {kPixels * 2 + 1, 0x80}}},
    {"PA16",
     NDIlib_FourCC_video_type_PA16,
     kPixels * 6,
     kWidth * 2,
     {{1, 0xB4}, {kPixels * 4, 0xFF}, {kPixels * 4 + 1, 0xFF}}},
    {"unlisted", 0x12345678, kPixels * 4, kWidth * 4, {{0, 0}, {kPixels * 4 - 1, 0}}},
};

TEST_F(PixelLayoutTest, EveryLayoutHasItsSizeAndBytes) {
  for (const LayoutCase& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    // Removes the sender of the previous round, whose name capture() is about to use again.
    ndisim_reset();
    const VideoFrame frame = capture(layout.fourCC);
    EXPECT_EQ(frame->fourCC, layout.fourCC);
    EXPECT_EQ(frame->lineStrideBytes, layout.lineStride);
    // Volatile keeps the compiler from dropping a read whose value is not used; the read itself is
    // the check.
    volatile uint8_t last = frame->data[layout.frameBytes - 1];
    (void)last;
    for (const auto& [offset, value] : layout.bytes) {
      EXPECT_EQ(frame->data[offset], value) << "at byte " << offset;
    }
  }
}

TEST_F(PixelLayoutTest, PlanarChromaKeepsItsPlaneOrder) {
  // Yellow has Cb below and Cr above the neutral 128; pixel 8 is its first chroma pair 4.
  const int64_t firstChroma = kPixels;
  // Each chroma plane has a quarter of the pixels, 512 bytes, so the planes start at 2048 and
  // 2560. The yellow samples are then bytes 2052 and 2564.
  const int64_t secondChroma = kPixels + kPixels / 4;
  const VideoFrame i420 = capture(NDIlib_FourCC_video_type_I420);
  EXPECT_LT(i420->data[firstChroma + 4], 128);
  EXPECT_GT(i420->data[secondChroma + 4], 128);
  ndisim_reset();
  const VideoFrame yv12 = capture(NDIlib_FourCC_video_type_YV12);
  // The same two offsets with the signs swapped: YV12 stores Cr before Cb.
  EXPECT_GT(yv12->data[firstChroma + 4], 128);
  EXPECT_LT(yv12->data[secondChroma + 4], 128);
}

TEST_F(PixelLayoutTest, BoxMovesFromFrameToFrameOverStillBars) {
  const VideoFrame first = capture(NDIlib_FourCC_video_type_UYVY);
  const VideoFrame second = VideoFrame::captureOne(receiver_.get(), "PATTERN");
  // UYVY has luma in the odd bytes, two bytes to a pixel: x = 4, y = 8 is byte (8 x 64 + 4) x 2 +
  // 1 = 1033. The formula holds for rows without padding.
  const auto lumaAt = [](const VideoFrame& f, int32_t x, int32_t y) {
    return f->data[(int64_t{y} * kWidth + x) * 2 + 1];
  };
  // A row that the box crosses. Row 0 lies outside it, so it serves below as the part that must
  // not change.
  constexpr int32_t kBoxRow = 8;
  EXPECT_EQ(lumaAt(first, 0, kBoxRow), 235) << "box at the left edge in frame 0";
  EXPECT_EQ(lumaAt(second, 0, kBoxRow), 180) << "bar again once the box moved on";
  EXPECT_EQ(lumaAt(second, 4, kBoxRow), 235);
  EXPECT_EQ(lumaAt(first, 0, 0), lumaAt(second, 0, 0));
  // The bottom row is a luma ramp over the video range, from 16 at the left to 235 at the right.
  EXPECT_EQ(lumaAt(first, kWidth - 1, kHeight - 1), 235) << "ramp ends at full white";
  EXPECT_EQ(lumaAt(first, 0, kHeight - 1), 16) << "ramp starts at black";
}

// Red is the sixth of eight bars, so it starts at 5/8 of the width: pixel 40 or pixel 800. Its
// luma is 16 + 219 x 0.75 x the red weight: 0.299 gives 65 and 0.2126 gives 51. The second picture
// is exactly 720 lines high to test the limit itself.
TEST_F(PixelLayoutTest, ColourMatrixFollowsTheFrameHeight) {
  // 75% red: BT.601 luma 65 below 720 lines, BT.709 luma 51 from 720 lines on.
  const VideoFrame sd = capture(NDIlib_FourCC_video_type_UYVY);
  EXPECT_EQ(sd->data[(kWidth * 5 / 8) * 2 + 1], 65);
  ndisim_reset();
  const VideoFrame hd = capture(NDIlib_FourCC_video_type_UYVY, 1280, 720);
  EXPECT_EQ(hd->data[(1280 * 5 / 8) * 2 + 1], 51);
}

}  // namespace
}  // namespace nrv::sim::testing
