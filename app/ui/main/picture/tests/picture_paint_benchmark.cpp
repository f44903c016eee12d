// One repaint of the picture canvas for a 4K live frame, as the screen does it on every frame:
// plain, with the colour filter, and with the transparency grid and false colour on top.
#include "ui/main/picture/color_matrix_filter.h"
#include "ui/main/picture/picture_canvas.h"

#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace nrv::ui {
namespace {

namespace ids = imaging::texture_ids;

// Filled once during setup, so making the frame is not part of the measured time.
std::shared_ptr<const QImage> frame4k(QColor colour) {
  auto image = std::make_shared<QImage>(3840, 2160, QImage::Format_RGBA8888);
  image->fill(colour);
  return image;
}

// The registry is declared before the canvas because members are built in order and destroyed in
// reverse: the canvas takes it in its constructor and must go before it does.
struct Canvas {
  Canvas() : canvas(registry) {
    for (int slot = 0; slot < 4; ++slot) {
      registry.add(slot, {slot + 1, 0, 0, nullptr});
    }
    registry.publish(ids::picture, {1, 3840, 2160, frame4k(QColor(120, 60, 30))});
    // Fully transparent, yet the canvas still goes through painting it when false colour is on.
    registry.publish(ids::falseColor, {3, 3840, 2160, frame4k(QColor(0, 0, 0, 0))});
    canvas.setTexturesInitialized(true);
    // A 16:9 size, so the 3840 x 2160 picture fills the canvas at scale 1/3.
    canvas.resize(1280, 720);
  }
  void paint() {
    // render() paints synchronously into the target, with no event loop or visible window needed.
    canvas.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  imaging::TextureRegistry registry;
  PictureCanvas canvas;
  QImage target{1280, 720, QImage::Format_ARGB32_Premultiplied};
};

void BM_PicturePlain(benchmark::State& state) {
  Canvas c;
  for (auto _ : state) {
    c.paint();
  }
}
BENCHMARK(BM_PicturePlain)->Unit(benchmark::kMillisecond);

void BM_PictureColourFilter(benchmark::State& state) {
  Canvas c;
  core::ColorMatrix sepia{0.393, 0.769, 0.189, 0, 0, 0.349, 0.686, 0.168, 0, 0,
                          0.272, 0.534, 0.131, 0, 0, 0,     0,     0,     1, 0};
  // This matrix is not the identity, so painting takes the buffer and filter path instead of
  // drawing directly.
  c.canvas.setColorFilter(true, sepia);
  for (auto _ : state) {
    c.paint();
  }
}
BENCHMARK(BM_PictureColourFilter)->Unit(benchmark::kMillisecond);

void BM_PictureGridAndFalseColour(benchmark::State& state) {
  Canvas c;
  core::ViewOptions options;
  options.alphaGrid = true;
  // False colour forces the identity matrix, so this measures the extra layers without the filter
  // pass.
  options.falseColor = true;
  c.canvas.setViewOptions(options);
  for (auto _ : state) {
    c.paint();
  }
}
BENCHMARK(BM_PictureGridAndFalseColour)->Unit(benchmark::kMillisecond);

// The filter alone, over a screen-sized opaque picture.
void BM_ColourMatrixOnly(benchmark::State& state) {
  QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(120, 60, 30));
  core::ColorMatrix sepia{0.393, 0.769, 0.189, 0, 0, 0.349, 0.686, 0.168, 0, 0,
                          0.272, 0.534, 0.131, 0, 0, 0,     0,     0,     1, 0};
  // Kept outside the loop so that creating the filter and its thread pool is not timed on each
  // pass.
  ColorMatrixFilter filter;
  for (auto _ : state) {
    // Works in place, so each pass starts from the previous result; the image size stays the same.
    filter.apply(image, sepia);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ColourMatrixOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrv::ui

int main(int argc, char** argv) {
  // Must be set before QApplication is constructed, which picks the platform plugin; offscreen
  // lets the benchmark run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets and pixmaps need a live application object, so it is created before any benchmark
  // runs.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
