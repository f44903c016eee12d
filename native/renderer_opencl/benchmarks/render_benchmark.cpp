// Milliseconds a frame for RenderPipeline on this machine's OpenCL device: every output
// at HD and UHD in the four formats the sources deliver most, plus the live layout and
// the cost of a LUT, zebra and peaking.
#include "nrv_renderer_opencl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A picture with smooth ramps, colour bars and a little noise: close to camera content,
// which fills the histograms far less randomly than pure noise.
void syntheticPixel(int x, int y, int width, int height, double& r, double& g, double& b) {
  // Both fractions lie in 0 up to but not including 1, so the picture has the same layout at every
  // size.
  const double u = double(x) / width;
  const double v = double(y) / height;
  // The coordinates are hashed with wrapping unsigned arithmetic and the top 4 bits kept, giving
  // 0..15. There is no random state, so a given size yields the same frame in every run.
  const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 28;
  if (v < 0.5) {
    static const double bars[7][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                      {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};
    // Seven equal columns: x = 960 of 1920 gives u = 0.5, int(3.5) = 3, the green bar. The min
    // keeps the index inside the table.
    const auto* bar = bars[std::min(6, int(u * 7))];
    r = bar[0] + noise;
    g = bar[1] + noise;
    b = bar[2] + noise;
  } else {
    r = 255 * u;
    g = 255 * (1 - u) * v;
    b = 128 + 100 * std::sin(u * 20 + v * 7) + noise;
  }
  r = std::clamp(r, 0.0, 255.0);
  g = std::clamp(g, 0.0, 255.0);
  b = std::clamp(b, 0.0, 255.0);
}

// Turns full-range RGB into BT.709 studio-range codes. White gives Y 235 and Cb = Cr = 128; pure
// blue gives luma 18.4 and Cb 240. The results stay unrounded so that the v210 branch can scale
// them to 10 bits without losing precision.
void studioCodes(double r, double g, double b, double& y, double& cb, double& cr) {
  const double kr = 0.2126;
  const double kb = 0.0722;
  const double luma = kr * r + (1 - kr - kb) * g + kb * b;
  y = 16 + 219.0 / 255 * luma;
  cb = 128 + 224.0 / 255 * (b - luma) / (2 * (1 - kb));
  cr = 128 + 224.0 / 255 * (r - luma) / (2 * (1 - kr));
}

// Builds one tightly packed frame in the byte layout the renderer expects. Any format without its
// own case falls into the v210 layout.
std::vector<uint8_t> makeFrame(int32_t format, int width, int height) {
  std::vector<uint8_t> frame;
  double r = 0, g = 0, b = 0, y = 0, cb = 0, cr = 0;
  const auto u8 = [](double v) { return uint8_t(std::lround(v)); };
  switch (format) {
    case nrv_rocl_pixfmt_bgra_8888:
      frame.resize(size_t(width) * height * 4);
      for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
          syntheticPixel(i, j, width, height, r, g, b);
          uint8_t* p = &frame[(size_t(j) * width + i) * 4];
          p[0] = u8(b);
          p[1] = u8(g);
          p[2] = u8(r);
          p[3] = 255;
        }
      }
      break;
    case nrv_rocl_pixfmt_uyvy_422:
      frame.resize(size_t(width) * height * 2);
      for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
          syntheticPixel(i, j, width, height, r, g, b);
          studioCodes(r, g, b, y, cb, cr);
          // Both pixels of a pair address the same 4 bytes. For i = 5 in row 0 the pair starts at
          // byte 8, Y goes to byte 11 and Cr to byte 10.
          uint8_t* p = &frame[(size_t(j) * width + (i & ~1)) * 2];
          p[1 + (i & 1) * 2] = u8(y);
          // Chroma is sampled, not averaged: the even pixel supplies Cb and the odd one Cr.
          p[(i & 1) * 2] = u8((i & 1) ? cr : cb);
        }
      }
      break;
    case nrv_rocl_pixfmt_nv12:
      frame.resize(size_t(width) * height * 3 / 2);
      for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
          syntheticPixel(i, j, width, height, r, g, b);
          studioCodes(r, g, b, y, cb, cr);
          frame[size_t(j) * width + i] = u8(y);
          // Two rows share one chroma row, and the odd row overwrites what the even row stored. At
          // 1920x1080, pixel (5, 3) gives 2073600 + 1920 + 4 = 2075524, with Cr one byte later.
          const size_t pair = size_t(width) * height + size_t(j / 2) * width + (i & ~1);
          frame[pair + (i & 1)] = u8((i & 1) ? cr : cb);
        }
      }
      break;
    default: {  // v210
      // Rows are padded to whole groups of 48 pixels: 1920 pixels make 40 groups, 5120 bytes.
      const size_t stride = size_t((width + 47) / 48) * 128;
      frame.assign(stride * height, 0);
      for (int j = 0; j < height; ++j) {
        for (int block = 0; block * 6 < width; ++block) {
          uint32_t values[12];
          for (int k = 0; k < 6; ++k) {
            // When the width is no multiple of 6, the last block repeats the rightmost pixel.
            syntheticPixel(std::min(block * 6 + k, width - 1), j, width, height, r, g, b);
            studioCodes(r, g, b, y, cb, cr);
            // Times 4 moves an 8-bit code to its 10-bit place, 235 to 940. Scaling before rounding
            // keeps the two extra bits.
            values[k] = uint32_t(std::lround(y * 4));
            values[6 + k] = uint32_t(std::lround((k & 1) ? cr * 4 : cb * 4));
          }
          // Slots 0 to 5 hold Y, 6 to 11 alternate Cb and Cr. Every value stays below 1024, so the
          // shifted fields cannot overlap and need no mask.
          const uint32_t words[4] = {values[6] | values[0] << 10 | values[7] << 20,
                                     values[1] | values[8] << 10 | values[2] << 20,
                                     values[9] | values[3] << 10 | values[10] << 20,
                                     values[4] | values[11] << 10 | values[5] << 20};
          std::memcpy(&frame[j * stride + size_t(block) * 16], words, 16);
        }
      }
    }
  }
  return frame;
}

// Everything, the default live screen, or one output alone (the picture always: the app
// asks for it with every frame).
enum class Layout { everything, live, single };

struct Extras {
  bool lut = false;
  bool overlays = false;
};

// Everything before the state loop is untimed setup. `single` is an index into the image list
// below and matters only for Layout::single.
void renderFrames(benchmark::State& state, int32_t format, int width, int height, Layout layout,
                  Extras extras, int single = -1) {
  // Loading a loaded instance is accepted, so each benchmark can ask for it. SkipWithError only
  // records the failure; the return ends the run.
  if (LoadProgram(0) != nrv_rocl_res_ok) {
    state.SkipWithError("LoadProgram failed");
    return;
  }
  const auto frame = makeFrame(format, width, height);
  std::vector<uint8_t> picture(size_t(width) * height * 4), falseColor(picture.size());
  std::vector<std::vector<uint8_t>> waveforms(5, std::vector<uint8_t>(580 * 256 * 4));
  std::vector<std::vector<uint8_t>> squares(3, std::vector<uint8_t>(256 * 256 * 4));
  OutputBuffers outputs{picture.data(),      falseColor.data(),   waveforms[0].data(),
                        waveforms[1].data(), waveforms[2].data(), waveforms[3].data(),
                        waveforms[4].data(), squares[0].data(),   squares[1].data(),
                        squares[2].data()};
  if (layout == Layout::live) {
    // The default live screen: three waveform panels (luma, RGB parade, YUV parade) and the
    // vectorscope.
    outputs.pWFRgb = outputs.pBlacklevel = outputs.pChroma = outputs.pDiamond = nullptr;
  }
  if (layout == Layout::single) {
    // The order must match the names table in registerAll, since both are indexed by the same
    // number.
    uint8_t** images[] = {&outputs.pRGBA,      &outputs.pFalseC,   &outputs.pWF,
                          &outputs.pWFRgb,     &outputs.pWFParade, &outputs.pBlacklevel,
                          &outputs.pYUVParade, &outputs.pVScope,   &outputs.pChroma,
                          &outputs.pDiamond};
    // Starts at 1 so the picture always stays; single = 0 therefore leaves the picture alone.
    for (int i = 1; i < 10; ++i) {
      if (i != single) {
        *images[i] = nullptr;
      }
    }
  }
  const FalseColorStop stops[] = {{-9, 43, 14, 43, 255},    {0, 80, 39, 81, 255},
                                  {24, 133, 133, 133, 255}, {54, 236, 181, 188, 255},
                                  {93, 255, 139, 0, 255},   {100, 255, 0, 0, 255}};
  SetFalseColorMap(0, stops, 6);
  if (extras.lut) {
    // Red varies fastest, as UpdateLUT requires. Dividing by 32 spreads the 33 grid points over
    // 0..1, and the curves make the table differ from identity.
    std::vector<float> lut;
    for (int b = 0; b < 33; ++b) {
      for (int g = 0; g < 33; ++g) {
        for (int r = 0; r < 33; ++r) {
          lut.insert(lut.end(), {std::pow(r / 32.0f, 0.8f), g / 32.0f, std::sqrt(b / 32.0f)});
        }
      }
    }
    UpdateLUT(0, lut.data(), 33);
  }
  // Set in both directions because instance 0 keeps its switch from one benchmark to the next.
  ToggleLUT(0, extras.lut);
  const PeakingSettings peaking{
      uint8_t(extras.overlays), nrv_rocl_edgedet_sobel, 255, 0, 0, 255, 0.4f, 4.0f};
  const ZebraSettings zebra{uint8_t(extras.overlays), 0.8f};
  // The first render of a size compiles the kernels for it (the driver's one-time work).
  RenderPipeline(0, frame.data(), FrameSize{width, height}, format, outputs,
                 nrv_rocl_colorspace_none, MaskRect{}, peaking, zebra);
  for (auto _ : state) {
    if (RenderPipeline(0, frame.data(), FrameSize{width, height}, format, outputs,
                       nrv_rocl_colorspace_none, MaskRect{}, peaking, zebra) != nrv_rocl_res_ok) {
      // The break leaves the loop but still reaches the LUT reset below.
      state.SkipWithError("RenderPipeline failed");
      break;
    }
  }
  ToggleLUT(0, false);
}

void registerAll() {
  struct Size {
    const char* name;
    int width;
    int height;
  };
  struct Format {
    const char* name;
    int32_t code;
  };
  const Size sizes[] = {{"1920x1080", 1920, 1080}, {"3840x2160", 3840, 2160}};
  const Format formats[] = {{"uyvy_422", nrv_rocl_pixfmt_uyvy_422},
                            {"uyvy_10bit_422", nrv_rocl_pixfmt_uyvy_10bit_422},
                            {"nv12", nrv_rocl_pixfmt_nv12},
                            {"bgra_8888", nrv_rocl_pixfmt_bgra_8888}};
  const auto add = [](const std::string& name, int32_t format, const Size& size, Layout layout,
                      Extras extras, int single = -1) {
    // Sizes are passed as plain integers, so no run refers to the local tables after registerAll
    // has returned. Wall time decides the iteration count, because the calling thread may just
    // wait for the device; CPU time covers the whole process.
    benchmark::RegisterBenchmark(name.c_str(), renderFrames, format, size.width, size.height,
                                 layout, extras, single)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
  };
  for (const Size& size : sizes) {
    for (const Format& format : formats) {
      add(std::string("all_ten/") + format.name + "/" + size.name, format.code, size,
          Layout::everything, {});
    }
    add(std::string("live_layout/uyvy_422/") + size.name, nrv_rocl_pixfmt_uyvy_422, size,
        Layout::live, {});
    add(std::string("all_ten_lut33/uyvy_422/") + size.name, nrv_rocl_pixfmt_uyvy_422, size,
        Layout::everything, {true, false});
    add(std::string("all_ten_zebra_peaking/uyvy_422/") + size.name, nrv_rocl_pixfmt_uyvy_422, size,
        Layout::everything, {false, true});
  }
  const char* names[] = {"picture",     "false_colour", "luma",        "rgb",          "rgb_parade",
                         "black_level", "yuv_parade",   "vectorscope", "chromaticity", "diamond"};
  // Output 0 is the picture alone, the baseline to subtract from the other nine.
  for (int output = 0; output < 10; ++output) {
    add(std::string("picture_and/") + names[output] + "/uyvy_422/3840x2160",
        nrv_rocl_pixfmt_uyvy_422, sizes[1], Layout::single, {}, output);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Benchmarks must be registered before the run call, which walks the registered list.
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
