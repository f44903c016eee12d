// Reading a video frame record: which FourCCs the renderer takes, and every way a record can
// be unfit to read, decided before a byte of the picture is touched.
#include "input/ndi/ndi_video_frame.h"

#include "input/ndi/ndi_frame_size.h"

#include <gmock/gmock.h>

#include <vector>

namespace nrv::input {
namespace {

using ::testing::HasSubstr;

// Two source formats share one layout: rgbx maps to rgba_8888 just as rgba does, while bgrx keeps
// a layout of its own. A FourCC that maps to none has no layout to render from, and the p216 case
// further down shows such a frame refused.
TEST(NdiVideoFrameTest, FourCcsMapToTheRendererLayouts) {
  const std::pair<NdiFourCc, nrv_rocl_pixfmt_e> cases[] = {
      {NdiFourCc::uyvy, nrv_rocl_pixfmt_uyvy_422},  {NdiFourCc::nv12, nrv_rocl_pixfmt_nv12},
      {NdiFourCc::bgra, nrv_rocl_pixfmt_bgra_8888}, {NdiFourCc::bgrx, nrv_rocl_pixfmt_bgrx_8888},
      {NdiFourCc::rgba, nrv_rocl_pixfmt_rgba_8888}, {NdiFourCc::rgbx, nrv_rocl_pixfmt_rgba_8888},
      {NdiFourCc::i420, nrv_rocl_pixfmt_none},      {NdiFourCc::yv12, nrv_rocl_pixfmt_none},
      {NdiFourCc::p216, nrv_rocl_pixfmt_none},      {NdiFourCc::pa16, nrv_rocl_pixfmt_none},
      {NdiFourCc::uyva, nrv_rocl_pixfmt_none},      {NdiFourCc::max, nrv_rocl_pixfmt_none},
  };
  for (const auto& [fourCc, format] : cases) {
    EXPECT_EQ(ndiFourCcToPixelFormat(fourCc), format) << toText(fourCc);
  }
}

// A frame record over pixels, rows `stride` bytes apart.
NDIlib_video_frame_v2_t record(NdiFourCc fourCc, int32_t width, int32_t height, int32_t stride,
                               std::vector<uint8_t>& pixels) {
  // The braces zero every field that is not set below, so no test depends on leftover memory.
  NDIlib_video_frame_v2_t r{};
  r.xres = width;
  r.yres = height;
  r.fourCC = static_cast<uint32_t>(fourCc);
  r.frameRateN = 30000;
  r.frameRateD = 1001;
  r.pictureAspectRatio = 16.0F / 9.0F;
  // The two times differ so that a mix-up of timecode and timestamp shows.
  r.timecode100ns = 42;
  r.timestamp100ns = 43;
  // The record only borrows the pixels: the vector must outlive it and must not be resized while
  // it is in use.
  r.data = pixels.data();
  r.lineStrideBytes = stride;
  return r;
}

TEST(NdiVideoFrameTest, AFitFrameIsReadWithItsTightSize) {
  struct Case {
    NdiFourCc fourCc;
    int32_t width;
    int32_t height;
    int32_t stride;
    // The size without padding. UYVY takes 2 bytes a pixel, so 1920 x 2 x 1080 = 4147200. NV12 at
    // 3 x 3 takes 9 luma bytes and 5 for chroma, half of 9 rounded up, which makes 14.
    size_t bytes;
  };
  for (const Case& c :
       {Case{NdiFourCc::uyvy, 1920, 1080, 3840, 4'147'200}, Case{NdiFourCc::nv12, 3, 3, 3, 14},
        Case{NdiFourCc::bgra, 2, 2, 8, 16}, Case{NdiFourCc::rgbx, 4, 1, 16, 16}}) {
    // Twice the bytes needed. The record is given no buffer length, so the size must come from its
    // format, sides and stride.
    std::vector<uint8_t> pixels(c.bytes * 2);
    const NdiFrameReading reading =
        readNdiVideoFrame(record(c.fourCc, c.width, c.height, c.stride, pixels));
    // The assertion ends the test on a refusal, where std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<NdiVideoFrame>(reading)) << toText(c.fourCc);
    const NdiVideoFrame& frame = std::get<NdiVideoFrame>(reading);
    // The same address shows that the reading is a view of the sender's memory and no copy.
    EXPECT_EQ(frame.bytes.data(), pixels.data());
    EXPECT_EQ(frame.bytes.size(), c.bytes);
    // No stride here means the rows are tight, which lets tightNdiFrameBytes hand back the frame's
    // own bytes and leave the scratch vector alone.
    EXPECT_EQ(frame.lineStrideBytes, std::nullopt);
    std::vector<uint8_t> unused;
    EXPECT_EQ(tightNdiFrameBytes(frame, unused).data(), pixels.data())
        << "tight rows are not copied";
    EXPECT_EQ(frame.width, static_cast<uint32_t>(c.width));
    EXPECT_EQ(frame.pixelFormat, ndiFourCcToPixelFormat(c.fourCc));
  }
}

TEST(NdiVideoFrameTest, TheFrameFiguresAreCarriedOver) {
  std::vector<uint8_t> pixels(16);
  NdiVideoFrame frame =
      std::get<NdiVideoFrame>(readNdiVideoFrame(record(NdiFourCc::uyvy, 4, 2, 8, pixels)));
  // 30000 / 1001, worked out in double precision.
  EXPECT_DOUBLE_EQ(*frame.frameRate, 29.970029970029970);
  // The record holds the ratio as a float, so it is compared at that precision.
  EXPECT_FLOAT_EQ(static_cast<float>(frame.aspectRatio), 16.0F / 9.0F);
  EXPECT_EQ(frame.timecode100ns, 42);
  EXPECT_EQ(frame.timestamp100ns, 43);

  // A rate that is not a positive fraction is no rate (a zero denominator is no infinity).
  for (const auto& [n, d] :
       {std::pair{30, 0}, std::pair{0, 1}, std::pair{-30, 1}, std::pair{30, -1}}) {
    NDIlib_video_frame_v2_t r = record(NdiFourCc::uyvy, 4, 2, 8, pixels);
    r.frameRateN = n;
    r.frameRateD = d;
    // A bad rate costs only the rate: the frame itself is still read, or std::get would throw.
    EXPECT_EQ(std::get<NdiVideoFrame>(readNdiVideoFrame(r)).frameRate, std::nullopt)
        << n << "/" << d;
  }
}

TEST(NdiVideoFrameTest, UnfitFramesAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    NdiFourCc fourCc;
    int32_t width;
    int32_t height;
    int32_t stride;
    bool data;
    // Matched as a part of the refusal text, so a case may quote just the words that matter.
    const char* reason;
  };
  // Each case breaks one rule and keeps the others. The row of 65540 bytes is exactly 16385 x 4,
  // so the too wide frame fails on its width and not on short rows.
  const Case cases[] = {
      {"unsupported", NdiFourCc::p216, 4, 2, 8, true,
       "unsupported pixel format: NDIlib_FourCC_video_type_e.NDIlib_FourCC_video_type_P216, "
       "NDIlib_FourCC_video_type_e.NDIlib_FourCC_type_P216"},
      {"unlisted", static_cast<NdiFourCc>(0x30313050u), 4, 2, 8, true,  // "P010"
       "unsupported pixel format: Unknown value for NDIlib_FourCC_video_type_e: 808530000"},
      {"no width", NdiFourCc::uyvy, 0, 2, 8, true,
       "refused a frame of 0 x 2: each side must be 1 to 16384"},
      {"too tall", NdiFourCc::uyvy, 4, 16385, 8, true, "refused a frame of 4 x 16385: each side"},
      {"too wide", NdiFourCc::bgra, 16385, 2, 65540, true,
       "refused a frame of 16385 x 2: each side"},
      {"no pixels", NdiFourCc::uyvy, 4, 2, 8, false,
       "refused a frame of 4 x 2: it has no picture data"},
      {"short rows", NdiFourCc::uyvy, 4, 2, 6, true,
       "refused a frame of 4 x 2: its rows hold 6 bytes, fewer than the 8 its width needs"},
      {"no stride", NdiFourCc::nv12, 4, 2, 0, true, "its rows hold 0 bytes, fewer than the 4"},
  };
  // Far fewer bytes than the tall and wide cases announce, so those must be refused on the
  // record's figures alone.
  std::vector<uint8_t> pixels(64);
  for (const Case& c : cases) {
    NDIlib_video_frame_v2_t r = record(c.fourCc, c.width, c.height, c.stride, pixels);
    if (!c.data) r.data = nullptr;
    const NdiFrameReading reading = readNdiVideoFrame(r);
    ASSERT_TRUE(std::holds_alternative<NdiFrameRefusal>(reading)) << c.what;
    const NdiFrameRefusal& refusal = std::get<NdiFrameRefusal>(reading);
    EXPECT_THAT(refusal.reason, HasSubstr(c.reason)) << c.what;
    // The refusal keeps the figures as they were sent, with a flag for whether there was picture
    // data.
    EXPECT_EQ(refusal.format, (NdiFrameFormat{static_cast<uint32_t>(c.fourCc), c.width, c.height,
                                              c.stride, c.data}));
  }
}

// A sender's rows may be longer than the width needs. Each plane's rows are read without their
// padding (NV12's chroma rows at the luma stride), so the picture is the one a tight frame
// gives, byte for byte.
TEST(NdiVideoFrameTest, PaddedRowsAreReadAsTheTightFrame) {
  struct Case {
    NdiFourCc fourCc;
    int32_t width;
    int32_t height;
    int32_t padding;
    // NV12 at 4 x 4 has four luma rows and two chroma rows, each of 4 bytes, hence six entries.
    std::vector<int64_t> rowBytes;  // of each row of every plane, in order
  };
  const Case cases[] = {
      {NdiFourCc::uyvy, 4, 3, 8, {8, 8, 8}},
      {NdiFourCc::bgra, 3, 2, 4, {12, 12}},
      {NdiFourCc::rgbx, 2, 2, 64, {8, 8}},
      {NdiFourCc::nv12, 4, 4, 12, {4, 4, 4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.fourCc));
    const int64_t stride = c.rowBytes.front() + c.padding;
    std::vector<uint8_t> tight;
    std::vector<uint8_t> padded;
    // Picture bytes count up from 1 and no case has more than 24, so none can equal the 0xEE
    // padding and a misplaced byte shows.
    uint8_t next = 1;
    for (const int64_t bytes : c.rowBytes) {
      for (int64_t i = 0; i < stride; ++i) {
        padded.push_back(i < bytes ? next : 0xEE);  // padding that must not show
        if (i < bytes) tight.push_back(next++);
      }
    }
    const NdiFrameReading reading = readNdiVideoFrame(
        record(c.fourCc, c.width, c.height, static_cast<int32_t>(stride), padded));
    ASSERT_TRUE(std::holds_alternative<NdiVideoFrame>(reading));
    const NdiVideoFrame& frame = std::get<NdiVideoFrame>(reading);
    EXPECT_EQ(frame.bytes.data(), padded.data());
    // The view takes in the padding, also that after the last row: UYVY here gives 3 x 16 = 48
    // bytes.
    EXPECT_EQ(frame.bytes.size(), padded.size()) << "every row at the stride";
    EXPECT_EQ(frame.lineStrideBytes, stride);
    // Old contents must be replaced, not added to.
    std::vector<uint8_t> packed(3, 0x55);  // left from an earlier frame
    const std::span<const uint8_t> bytes = tightNdiFrameBytes(frame, packed);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), tight);
    EXPECT_EQ(bytes.size(), *ndiFrameBytes(c.fourCc, c.width, c.height));
  }
}

// A stride so long that the rows would span more than any frame may is refused before a byte
// is read.
TEST(NdiVideoFrameTest, AStrideThatMakesTheFrameHugeIsRefused) {
  std::vector<uint8_t> pixels(64);
  // 16384 rows of 131072 bytes make 2147483648, twice the limit. The sides are in range and the
  // rows longer than the 8 bytes needed, so only the total can refuse it.
  const NDIlib_video_frame_v2_t r = record(NdiFourCc::uyvy, 4, 16384, 1 << 17, pixels);
  const NdiFrameReading reading = readNdiVideoFrame(r);
  ASSERT_TRUE(std::holds_alternative<NdiFrameRefusal>(reading));
  EXPECT_THAT(std::get<NdiFrameRefusal>(reading).reason,
              HasSubstr("refused a frame of 4 x 16384: its rows of 131072 bytes make it larger "
                        "than 1073741824 bytes"));
}

}  // namespace
}  // namespace nrv::input
