// Every pixel format decoded to exact picture bytes and read-back values, including odd
// sizes whose last chroma is cut short. Runs under AddressSanitizer too.
#include "renderer_test_support.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace nrv::renderer::testing {
namespace {

// What one pixel should give, as rounded bytes: the picture's RGBA, and the Y, Cb and Cr of the
// read-back. The test compares only the alpha from here; the colours are judged by
// DecodeCase::unrounded, and these bytes serve the failure message.
struct Expected {
  RgbaPixel picture;
  YccPixel read;
};

// The reference rounds in double precision and the device in single; a value that lies
// right at a rounding edge may go either way.
bool sameCode(uint8_t actual, double value) {
  if (actual == code(value)) {
    return true;
  }
  // For 127.5004 the fraction is within 0.001 of the edge, so 127 and 128 both pass. For 127.6 it
  // is not, and only 128 passes.
  const double fraction = value - std::floor(value);
  return std::abs(fraction - 0.5) < 1e-3 &&
         (actual == code(value - 0.01) || actual == code(value + 0.01));
}

// The read-back part keeps the codes that went in and does not derive them again from the RGB, so
// codes outside the studio range survive in it.
Expected fromYcc(double y, double cb, double cr, Standard s) {
  const Rgb rgb = rgbOf({y, cb, cr}, s);
  return {{code(rgb.r), code(rgb.g), code(rgb.b), 255}, {code(y), code(cb), code(cr)}};
}

// RGB bytes pass to the picture unchanged, and only the read-back codes are computed. A format
// without alpha is shown opaque, whatever alpha the test colour carries.
Expected fromRgb(RgbaPixel p, bool keepsAlpha, Standard s) {
  const Ycc ycc = yccOf({double(p.r), double(p.g), double(p.b)}, s);
  return {{p.r, p.g, p.b, keepsAlpha ? p.a : uint8_t(255)},
          {code(ycc.y), code(ycc.cb), code(ycc.cr)}};
}

// One frame in its format's memory layout with the expected pixels. expected and unrounded run in
// parallel, both indexed by y * width + x; unrounded holds R, G, B, Y, Cb, Cr in that order.
struct DecodeCase {
  std::string name;
  int32_t format;
  int width;
  int height;
  std::vector<uint8_t> frame;
  std::vector<Expected> expected;  // display order
  // Reference values before rounding, for the edge check; empty means exact bytes.
  std::vector<std::array<double, 6>> unrounded;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

// Appends the expectation of the next pixel (display order) from its studio codes.
void expectYcc(DecodeCase& c, double y, double cb, double cr, Standard s) {
  c.expected.push_back(fromYcc(y, cb, cr, s));
  const Rgb rgb = rgbOf({y, cb, cr}, s);
  c.unrounded.push_back({rgb.r, rgb.g, rgb.b, y, cb, cr});
}

// The casts wrap on purpose, and each channel steps at its own rate so that swapped channels
// differ. Pixel 0 is 11, 255, 200, 3; pixel 5 is 196, 246 (from -10), 143 (from 655), 88.
std::vector<RgbaPixel> testColors(int count) {
  std::vector<RgbaPixel> colors;
  for (int i = 0; i < count; ++i) {
    colors.push_back(
        {uint8_t(37 * i + 11), uint8_t(255 - 53 * i), uint8_t(91 * i + 200), uint8_t(17 * i + 3)});
  }
  return colors;
}

// The colours are in display order, and encodeRgbLike has to place them as the format stores them,
// bottom row first for the inverse_y format. The RGB entries of unrounded are whole numbers, so
// the edge tolerance never applies to them.
DecodeCase rgbCase(const std::string& name, int32_t format, bool keepsAlpha, int width,
                   int height) {
  DecodeCase c{name, format, width, height, {}, {}, {}};
  const auto colors = testColors(width * height);
  c.frame = encodeRgbLike(format, width, height, colors);
  for (const RgbaPixel& p : colors) {
    c.expected.push_back(fromRgb(p, keepsAlpha, bt601));
    const Ycc ycc = yccOf({double(p.r), double(p.g), double(p.b)}, bt601);
    c.unrounded.push_back({double(p.r), double(p.g), double(p.b), ycc.y, ycc.cb, ycc.cr});
  }
  return c;
}

// 4:2:2 with each pair's chroma from its left pixel; the odd last pixel uses the pair before.
DecodeCase packedCase(const std::string& name, int32_t format, int width, int height) {
  DecodeCase c{name, format, width, height, {}, {}, {}};
  std::vector<YccPixel> pixels;
  // The remainder is taken before the addition or subtraction, which keeps luma within 20 to 239,
  // Cb within 30 to 229 and Cr within 21 to 200.
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(
        {uint8_t(20 + 23 * i % 220), uint8_t(30 + 41 * i % 200), uint8_t(200 - 29 * i % 180)});
  }
  c.frame = encodePacked422(format, width, height, pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // At width 5, pixel 4 would start a pair that ends outside the row, so it falls back to the
      // chroma of pixel 2. At width 1 the fallback gives -2, there is no pair at all, and the
      // neutral 128 is expected.
      int chromaX = x & ~1;
      if (chromaX + 1 >= width) {
        chromaX -= 2;
      }
      const YccPixel luma = pixels[size_t(y * width + x)];
      const YccPixel chroma =
          chromaX >= 0 ? pixels[size_t(y * width + chromaX)] : YccPixel{0, 128, 128};
      expectYcc(c, luma.y, chroma.cb, chroma.cr, bt601);
    }
  }
  return c;
}

DecodeCase v210Case(const std::string& name, int width, int height) {
  DecodeCase c{name, nrv_rocl_pixfmt_uyvy_10bit_422, width, height, {}, {}, {}};
  std::vector<std::array<uint16_t, 3>> pixels;
  // Ten-bit codes: luma stays within 64 to 940, and both chroma values within 64 to 960.
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back({uint16_t(64 + (i * 37) % 877), uint16_t(64 + (i * 131) % 897),
                      uint16_t(960 - (i * 71) % 897)});
  }
  c.frame = encodeV210(width, height, pixels);
  // The render is asked for no particular colour space, so the expected standard follows the frame
  // size: 6 x 2 is bt601 and 1921 x 2 is bt2020.
  const Standard s = width > 1920 ? bt2020 : (width > 720 || height > 576 ? bt709 : bt601);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto& luma = pixels[size_t(y * width + x)];
      // Unlike the 8-bit packed formats, an odd last pixel has chroma of its own here: pixel 1920
      // of a row of 1921 uses index 1920. Dividing by 4.0 keeps the fraction of the ten-bit code,
      // so 941 becomes 235.25.
      const auto& chroma = pixels[size_t(y * width + (x & ~1))];
      expectYcc(c, luma[0] / 4.0, chroma[1] / 4.0, chroma[2] / 4.0, s);
    }
  }
  return c;
}

// NV12 3 x 3 is 14 bytes: Y 0..8, one whole chroma row (9..11) and a cut one (12, 13).
DecodeCase nv12OddCase() {
  DecodeCase c{"nv12_3x3", nrv_rocl_pixfmt_nv12, 3, 3, {}, {}, {}};
  // The 77 is the spare third byte of the whole chroma row and belongs to no pair, so a decoder
  // that picks it up gives a wrong colour. Pixel (2, 1) has luma 180 and chroma (100, 150).
  c.frame = {30, 60, 90, 120, 150, 180, 210, 235, 16, 100, 150, 77, 200, 50};
  const auto at = [&](int x, int y, int u, int v) {
    expectYcc(c, c.frame[size_t(y * 3 + x)], u, v, bt601);
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Rows 0 and 1 use the whole row (100, 150); row 2 the cut row (200, 50). The third
      // column has no pair of its own and reuses the pair on its left.
      if (y < 2) {
        at(x, y, 100, 150);
      } else {
        at(x, y, 200, 50);
      }
    }
  }
  return c;
}

// NV12 of any size from random bytes, expected by the rule: pair = min(x / 2, w / 2 - 1),
// chroma row = min(y / 2, last row whose pair is whole), neutral when there is none.
DecodeCase nv12Case(const std::string& name, int width, int height) {
  DecodeCase c{name, nrv_rocl_pixfmt_nv12, width, height, {}, {}, {}};
  c.frame.resize(frameBytes(nrv_rocl_pixfmt_nv12, width, height));
  for (size_t i = 0; i < c.frame.size(); ++i) {
    c.frame[i] = uint8_t(16 + (i * 89 + 7) % 224);
  }
  const int plane = width * height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double luma = c.frame[size_t(y * width + x)];
      double u = 128;
      double v = 128;
      // A frame one pixel wide has no whole pair, so it keeps the neutral 128.
      const int pairs = width / 2;
      if (pairs > 0) {
        const int pair = std::min(x / 2, pairs - 1);
        int row = y / 2;
        // Steps up until both bytes of the pair lie inside the frame. For 12 x 3 the frame has 54
        // bytes and chroma row 1 starts at 48: pair 2 ends at byte 53 and stays in row 1, while
        // pair 3 would end at 55 and takes row 0. One picture row can thus mix two chroma rows.
        while (row >= 0 && plane + row * width + pair * 2 + 1 >= int(c.frame.size())) {
          --row;
        }
        if (row >= 0) {
          u = c.frame[size_t(plane + row * width + pair * 2)];
          v = c.frame[size_t(plane + row * width + pair * 2 + 1)];
        }
      }
      expectYcc(c, luma, u, v, bt601);
    }
  }
  return c;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
std::vector<DecodeCase> decodeCases() {
  return {
      rgbCase("rgba_8888", nrv_rocl_pixfmt_rgba_8888, true, 3, 2),
      rgbCase("rgba_8888_wide", nrv_rocl_pixfmt_rgba_8888, true, 19, 2),
      rgbCase("bgra_8888_wide", nrv_rocl_pixfmt_bgra_8888, true, 19, 2),
      rgbCase("argb_8888_wide", nrv_rocl_pixfmt_argb_8888, true, 19, 2),
      rgbCase("bgrx_8888_wide", nrv_rocl_pixfmt_bgrx_8888, false, 19, 2),
      rgbCase("bgr_888_inverse_y_wide", nrv_rocl_pixfmt_bgr_888_inverse_y, false, 17, 3),
      rgbCase("bgra_8888", nrv_rocl_pixfmt_bgra_8888, true, 3, 2),
      rgbCase("argb_8888", nrv_rocl_pixfmt_argb_8888, true, 3, 2),
      rgbCase("bgrx_8888", nrv_rocl_pixfmt_bgrx_8888, false, 3, 2),
      rgbCase("bgr_888_inverse_y", nrv_rocl_pixfmt_bgr_888_inverse_y, false, 2, 3),
      rgbCase("rgb_888", nrv_rocl_pixfmt_rgb_888, false, 5, 1),
      rgbCase("rgb_888_wide", nrv_rocl_pixfmt_rgb_888, false, 19, 2),
      packedCase("uyvy_422_4x2", nrv_rocl_pixfmt_uyvy_422, 4, 2),
      packedCase("uyvy_422_odd_5x2", nrv_rocl_pixfmt_uyvy_422, 5, 2),
      packedCase("uyvy_422_1x2", nrv_rocl_pixfmt_uyvy_422, 1, 2),
      packedCase("uyvy_422_wide_22x2", nrv_rocl_pixfmt_uyvy_422, 22, 2),
      packedCase("uyvy_422_wide_odd_23x2", nrv_rocl_pixfmt_uyvy_422, 23, 2),
      packedCase("yuyv_422_4x1", nrv_rocl_pixfmt_yuyv_422, 4, 1),
      packedCase("yuyv_422_wide_odd_25x2", nrv_rocl_pixfmt_yuyv_422, 25, 2),
      packedCase("yuyv_422_odd_3x3", nrv_rocl_pixfmt_yuyv_422, 3, 3),
      nv12Case("nv12_4x2", 4, 2),
      nv12OddCase(),
      nv12Case("nv12_12x3_cut_row_inside_a_group", 12, 3),
      nv12Case("nv12_20x5", 20, 5),
      nv12Case("nv12_17x4_odd_width", 17, 4),
      nv12Case("nv12_1x3", 1, 3),
      v210Case("v210_6x2", 6, 2),
      v210Case("v210_1921x2_padded_rows", 1921, 2),
  };
}

class FrameDecoding : public ::testing::TestWithParam<DecodeCase> {
 protected:
  // The cases are built when the tests are registered, without the renderer; loading waits until a
  // test runs.
  void SetUp() override { requireLoaded(); }
};

// Places the frame so its last byte ends a page followed by an unreadable page: reading
// one byte past the frame faults at once.
class GuardedFrame {
 public:
  explicit GuardedFrame(const std::vector<uint8_t>& bytes) {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds the frame up to whole pages and adds one for the guard. With pages of 4096 bytes, a
    // frame of 14 bytes gives 2 pages.
    span_ = ((bytes.size() + page_ - 1) / page_ + 1) * page_;
    base_ = static_cast<uint8_t*>(
        mmap(nullptr, span_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    mprotect(base_ + span_ - page_, page_, PROT_NONE);
    // Counted back from the guard page: those 14 bytes start at offset 4082. The start can
    // therefore have any alignment, which the render has to cope with.
    data_ = base_ + span_ - page_ - bytes.size();
    std::memcpy(data_, bytes.data(), bytes.size());
  }
  ~GuardedFrame() { munmap(base_, span_); }
  const uint8_t* data() const { return data_; }

 private:
  size_t page_ = 0;
  size_t span_ = 0;
  uint8_t* base_ = nullptr;
  uint8_t* data_ = nullptr;
};

// Renders each case with all outputs from guarded memory, then checks every pixel twice: in the
// picture, and through GetPixelData.
TEST_P(FrameDecoding, PictureAndReadBackMatchTheFormula) {
  const DecodeCase& c = GetParam();
  // A frame of the wrong length would shift the guard page away from the true end, and an overrun
  // could go unnoticed.
  ASSERT_EQ(c.frame.size(), frameBytes(c.format, c.width, c.height));
  GuardedFrame guarded(c.frame);
  Images images = Images::all(c.width, c.height);
  ASSERT_EQ(
      RenderPipeline(0, guarded.data(), FrameSize{c.width, c.height}, c.format, images.buffers(),
                     nrv_rocl_colorspace_none, MaskRect{}, PeakingSettings{}, ZebraSettings{}),
      nrv_rocl_res_ok);

  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const size_t i = size_t(y * c.width + x);
      const Pixel got = pixelAt(images.picture, c.width, x, y);
      const auto& u = c.unrounded[i];
      SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
      EXPECT_TRUE(sameCode(got[0], u[0]) && sameCode(got[1], u[1]) && sameCode(got[2], u[2]))
          << "picture " << int(got[0]) << " " << int(got[1]) << " " << int(got[2]) << " expected "
          << int(c.expected[i].picture.r) << " " << int(c.expected[i].picture.g) << " "
          << int(c.expected[i].picture.b);
      // Alpha is copied or set to 255, never calculated, so it must match exactly.
      EXPECT_EQ(got[3], c.expected[i].picture.a);

      uint8_t rgba[4] = {};
      uint8_t yuv[3] = {};
      ASSERT_EQ(GetPixelData(0, uint32_t(x), uint32_t(y), rgba, yuv), nrv_rocl_res_ok);
      // Both values come from the renderer, so they must agree to the byte, without the rounding
      // tolerance used against the reference.
      EXPECT_TRUE(std::equal(rgba, rgba + 4, got.begin())) << "read-back differs from the picture";
      EXPECT_TRUE(sameCode(yuv[0], u[3]) && sameCode(yuv[1], u[4]) && sameCode(yuv[2], u[5]))
          << "yuv " << int(yuv[0]) << " " << int(yuv[1]) << " " << int(yuv[2]) << " expected "
          << int(c.expected[i].read.y) << " " << int(c.expected[i].read.cb) << " "
          << int(c.expected[i].read.cr);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, FrameDecoding, ::testing::ValuesIn(decodeCases()),
                         [](const ::testing::TestParamInfo<DecodeCase>& param) {
                           return param.param.name;
                         });

TEST(FrameDecodingFlip, BottomUpRowsAreShownTopDown) {
  requireLoaded();
  // Memory row 0 is the bottom row of the picture.
  const std::vector<uint8_t> frame = {0, 0, 255, /* memory row 0: red */ 255,
                                      0, 0 /* memory row 1: blue */};
  Images images = Images::all(1, 2);
  ASSERT_EQ(render(frame, 1, 2, nrv_rocl_pixfmt_bgr_888_inverse_y, images), nrv_rocl_res_ok);
  // Bytes are stored as B, G, R, so the last three in memory are blue, and they must appear in the
  // top row.
  EXPECT_EQ(pixelAt(images.picture, 1, 0, 0), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(pixelAt(images.picture, 1, 0, 1), (Pixel{255, 0, 0, 255}));
}

TEST(FrameDecodingStudioRange, BlackAndWhiteCodesSpanTheFullPicture) {
  requireLoaded();
  // With neutral chroma the three channels are equal, at (Y - 16) * 255 / 219. For 126 that is
  // 128.08, shown as 128; 4 and 250 fall outside the range and are clamped to 0 and 255.
  for (const auto& [luma, shown] : {std::pair{16, 0}, {235, 255}, {126, 128}, {4, 0}, {250, 255}}) {
    const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 2, 1, {}, {uint8_t(luma), 128, 128});
    Images images = Images::all(2, 1);
    ASSERT_EQ(render(frame, 2, 1, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
    const Pixel p = pixelAt(images.picture, 2, 1, 0);
    EXPECT_EQ(p, (Pixel{uint8_t(shown), uint8_t(shown), uint8_t(shown), 255})) << "Y " << luma;
    uint8_t rgba[4];
    uint8_t yuv[3];
    ASSERT_EQ(GetPixelData(0, 0, 0, rgba, yuv), nrv_rocl_res_ok);
    EXPECT_EQ(yuv[0], luma) << "the read-back keeps codes outside the studio range";
  }
}

// The read-back decodes a copy of the frame that the render takes in shares while it
// works: every byte of a frame several chunks of rows tall must land in it, whichever
// outputs the render wants.
TEST(FrameReadBack, EveryPixelOfATallFrameReadsBackWhateverTheOutputs) {
  requireLoaded();
  // Both dimensions are odd, so the formats with shared chroma also meet their edge cases here.
  constexpr int width = 37;
  constexpr int height = 29;
  for (const int32_t format : {nrv_rocl_pixfmt_nv12, nrv_rocl_pixfmt_uyvy_422,
                               nrv_rocl_pixfmt_bgra_8888, nrv_rocl_pixfmt_uyvy_10bit_422}) {
    SCOPED_TRACE(::testing::Message() << "format " << format);
    const auto randomFrame = [&](unsigned seed) {
      std::vector<uint8_t> frame(frameBytes(format, width, height));
      for (auto& byte : frame) {
        // Unsigned overflow wraps by definition, so a seed gives the same frame on every run. The
        // top byte is used because the low bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        byte = uint8_t(seed >> 24);
      }
      return frame;
    };
    const auto first = randomFrame(1);
    const auto second = randomFrame(2);
    // The ASSERT macros return from this lambda only, so a mismatch ends the comparison at its
    // first pixel while the test itself goes on.
    const auto expectReadBack = [&](const std::vector<uint8_t>& picture, const char* what) {
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          uint8_t rgba[4] = {};
          uint8_t yuv[3] = {};
          ASSERT_EQ(GetPixelData(0, uint32_t(x), uint32_t(y), rgba, yuv), nrv_rocl_res_ok);
          ASSERT_EQ((Pixel{rgba[0], rgba[1], rgba[2], rgba[3]}), pixelAt(picture, width, x, y))
              << what << " at " << x << "," << y;
        }
      }
    };
    Images firstImages = Images::all(width, height);
    ASSERT_EQ(render(first, width, height, format, firstImages), nrv_rocl_res_ok);
    Images secondImages = Images::all(width, height);
    // The second frame replaces the first, so bytes left over from the earlier render would show
    // up as a mismatch.
    ASSERT_EQ(render(second, width, height, format, secondImages), nrv_rocl_res_ok);
    expectReadBack(secondImages.picture, "a render with the picture");

    // The other image buffers stay empty, so this render delivers no picture. The read-back must
    // still move on to the first frame, and the picture from its earlier render is the reference;
    // a skipped copy would leave the second frame's pixels in place.
    Images scopeOnly;
    scopeOnly.vectorscope.resize(size_t(squareSize) * squareSize * 4);
    ASSERT_EQ(render(first, width, height, format, scopeOnly), nrv_rocl_res_ok);
    expectReadBack(firstImages.picture, "a render with only a scope");
  }
}

}  // namespace
}  // namespace nrv::renderer::testing
