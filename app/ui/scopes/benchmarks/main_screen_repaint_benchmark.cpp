// What one repaint costs: the whole main screen at 1920 x 1080 with every scope showing a
// texture, the scope panels alone, and the graticule painters drawn without their cache (what
// each repaint would cost if the graticules were drawn every frame).
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen.h"
#include "ui/main/window/window_content.h"
#include "ui/scopes/controllers/scopes_controller.h"
#include "ui/scopes/painters/vectorscope_graticule_painter.h"
#include "ui/scopes/painters/waveform_scale_painter.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/waveform_panel.h"
#include "ui/theme/app_theme.h"

#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace nrv::ui {
namespace {

// A scope-like image: sparse bright points on transparency.
std::shared_ptr<QImage> scopeImage(int width, int height, std::mt19937& random) {
  auto image = std::make_shared<QImage>(width, height, QImage::Format_RGBA8888);
  image->fill(Qt::transparent);
  // The distribution includes both ends, hence the - 1; width itself would be outside the image.
  std::uniform_int_distribution<int> x(0, width - 1);
  std::uniform_int_distribution<int> y(0, height - 1);
  // Draws one point for every eight pixels, 8192 for a 256 x 256 image. Points may fall on the
  // same pixel, so at most an eighth of the image is lit.
  for (int i = 0; i < width * height / 8; ++i) {
    image->setPixelColor(x(random), y(random), QColor(200, 255, 200, 220));
  }
  return image;
}

// The main screen in a 1920 x 1080 body with every texture slot filled.
class Screen {
 public:
  // The lambda reads supportDir_ whenever it is called, which works because the directory is
  // declared, and so made, before state_.
  Screen() : state_([this] { return std::optional<QString>(supportDir_.path()); }) {
    applyApplicationTheme(*qApp);
    // A fixed seed gives the same images in every run, so that timings can be compared.
    std::mt19937 random(7);
    for (int slot = 0; slot < imaging::texture_ids::count; ++slot) {
      const bool picture = slot < 4;
      // Slots 0 to 3 get 1920 x 1080 images; 4 to 15 get 580 x 256, except 10 and 11, which like
      // the slots from 16 on get 256 x 256.
      const bool waveform = slot >= 4 && slot < 16 && slot != 10 && slot != 11;
      const int width = picture ? 1920 : waveform ? 580 : 256;
      const int height = picture ? 1080 : 256;
      textures_.add(slot, {slot, width, height, scopeImage(width, height, random)});
    }
    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    screen_ = std::make_unique<MainScreen>(MainScreenContext{state_, textures_, sourceName_, {}},
                                           &window_);
    layout->addWidget(screen_->content());
    core::setAppState(state_.uiState, core::AppState::main);
    state_.uiState.update([](core::UIState ui) {
      ui.texturesInitialized = true;
      return ui;
    });
    window_.resize(1920 + 8, 1080 + 40);
    window_.show();
    // Handles the events that showing the window has queued, so that this work is not counted in
    // the first measured repaint.
    QCoreApplication::processEvents();
  }
  // Runs before any member is destroyed, so pending saves finish while the temporary directory
  // still exists.
  ~Screen() { state_.settings.waitForSaves(); }

  QWidget& window() { return window_; }
  MainScreen& screen() { return *screen_; }
  imaging::TextureRegistry& textures() { return textures_; }

 private:
  // The order matters: members go in reverse, so the screen is destroyed before the window,
  // textures and state it was given, and the directory goes last.
  QTemporaryDir supportDir_;
  core::StateHolders state_;
  imaging::TextureRegistry textures_;
  SourceNameHolder sourceName_;
  QWidget window_;
  std::unique_ptr<MainScreen> screen_;
};

// Made in main, inside the application's lifetime.
std::unique_ptr<Screen> theScreen;

// Valid only between the creation and the reset of theScreen in main, which enclose the benchmark
// run.
Screen& screen() { return *theScreen; }

void BM_MainScreenRepaint(benchmark::State& state) {
  QWidget& window = screen().window();
  for (auto _ : state) {
    // repaint paints before it returns, whereas update would only queue a paint event that this
    // loop never handles.
    window.repaint();
  }
}
BENCHMARK(BM_MainScreenRepaint)->Unit(benchmark::kMillisecond);

// A new frame in every slot, then the repaint it causes.
void BM_MainScreenRepaintWithNewFrames(benchmark::State& state) {
  Screen& s = screen();
  std::mt19937 random(11);
  std::vector<imaging::TextureSlot> frames;
  // The slots are copied before the timed loop, so looking them up is not measured.
  for (int slot : s.textures().registeredSlots()) {
    frames.push_back(s.textures().find(slot)->value());
  }
  for (auto _ : state) {
    for (imaging::TextureSlot frame : frames) {
      // QImage shares its pixels between copies, so this makes a new image object without copying
      // the pixels; what is timed is publishing and painting.
      frame.image = std::make_shared<QImage>(*frame.image);  // a new image, as each frame is
      s.textures().publish(frame.id, frame);
    }
    s.window().repaint();
  }
}
BENCHMARK(BM_MainScreenRepaintWithNewFrames)->Unit(benchmark::kMillisecond);

void BM_ScopePanelsRepaint(benchmark::State& state) {
  ScopesController& scopes = screen().screen().scopes();
  for (auto _ : state) {
    // Each panel is repainted by its own call, so the parts of the screen outside the scopes are
    // not asked to repaint.
    for (int i = 0; i < 3; ++i) {
      scopes.waveformPanel(i)->repaint();
    }
    scopes.squareScope()->repaint();
  }
}
BENCHMARK(BM_ScopePanelsRepaint)->Unit(benchmark::kMillisecond);

void BM_SquareScopeRepaint(benchmark::State& state) {
  SquareScopeColumn& column = *screen().screen().scopes().squareScope();
  for (auto _ : state) {
    column.repaint();
  }
}
BENCHMARK(BM_SquareScopeRepaint)->Unit(benchmark::kMillisecond);

// The graticules as the panels would draw them without the cache, at the panels' pixel size.
void BM_GraticulesDrawnWithoutCache(benchmark::State& state) {
  // The sizes come from the panels as laid out, so this relies on the window having been resized
  // and shown by Screen.
  const QSize waveformSize = screen().screen().scopes().waveformPanel(0)->size();
  QImage target(waveformSize, QImage::Format_ARGB32_Premultiplied);
  // The painter draws in units of which 600 span the panel's width; a panel 900 pixels wide gives
  // a scale of 1.5. The square below does the same with 276.
  const double waveformScale = waveformSize.width() / 600.0;
  const int squareSide = screen().screen().scopes().squareScope()->width();
  QImage square(squareSide, squareSide, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (core::ScopeTypes kind :
         {core::ScopeTypes::luma, core::ScopeTypes::rgbOverlayed, core::ScopeTypes::rgbParade}) {
      target.fill(Qt::transparent);
      // Declared inside the loop so that it finishes with the image before the next pass clears
      // it.
      QPainter painter(&target);
      painter.scale(waveformScale, waveformScale);
      WaveformScalePainter({kind, core::WFScaleTypes::percentage, true, true}).paint(painter);
    }
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.scale(squareSide / 276.0, squareSide / 276.0);
    paintVectorscopeGraticule(painter, {});
  }
}
BENCHMARK(BM_GraticulesDrawnWithoutCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrv::ui

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    // Must come before the QApplication, which picks its platform plugin when it is built. A
    // platform set by the user is kept.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Widgets need a living QApplication, so the screen is made after it and reset before main
  // returns and destroys it.
  nrv::ui::theScreen = std::make_unique<nrv::ui::Screen>();
  benchmark::RunSpecifiedBenchmarks();
  nrv::ui::theScreen.reset();
  benchmark::Shutdown();
  return 0;
}
