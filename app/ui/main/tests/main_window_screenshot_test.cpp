// The application's window under the offscreen platform with a simulated source: colour bars
// rendered by the real renderer library into the real texture slots. Each phase and window
// shape is grabbed to PNG under <build>/screenshots/ for a reviewer, and the test checks where
// the boxes are and a few pixels.
#include "colour_bars.h"
#include "main_screen_fixture.h"

#include "ui/controls/animated_reveal.h"
#include "ui/controls/texture_view.h"
#include "ui/main/layout/main_body.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/layout/phase_screens.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/picture_view.h"
#include "ui/main/picture/split_handle.h"

#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_request.h"
#include "imaging/renderer/renderer_service.h"

#include "core/log/log_service.h"
#include "imaging/textures/frame_sender.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_startup.h"

#include <QDir>
#include <QLabel>

#include <cstdlib>
#include <iostream>

namespace nrv::ui {
namespace {

namespace ids = imaging::texture_ids;
constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;

QString screenshotPath(const QString& name) {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  QDir dir(QString::fromLocal8Bit(buildDir != nullptr ? buildDir : "."));
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/") + name);
}

// The bin/ folder of this build, where the renderer library and its kernel file are.
std::filesystem::path libraryFolder() {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(buildDir != nullptr ? buildDir : ".") / "bin";
}

bool near(QColor a, QColor b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string loggedLines() {
  std::string text;
  for (const core::LogEntry& entry : core::logService().history()) {
    text += entry.text + "\n";
  }
  return text;
}

class MainWindowScreenshot : public testing::MainScreenFixture {
 protected:
  void TearDown() override {
    imaging::shutdownTextures(textureChannel_);
    MainScreenFixture::TearDown();
  }

  // The window as the compositor would show it (transparent outside the rounded box).
  QImage shoot(const QString& name) {
    QCoreApplication::processEvents();
    const QImage shot = window_.grab().toImage();
    EXPECT_TRUE(shot.save(screenshotPath(name))) << name.toStdString();
    return shot;
  }

  // One frame of the simulated source into the live slots: rendered by the renderer library when
  // it renders this frame, else (reported) the bars themselves as the picture and a luma trace
  // drawn here, so that the layout under test still shows a picture.
  void showColourBars() {
    const std::vector<std::uint8_t> frame = testing::colourBarsRgba(kFrameWidth, kFrameHeight);
    imaging::RendererService renderer(libraryFolder());
    ASSERT_TRUE(renderer.isInitialized()) << loggedLines();
    imaging::RenderRequest request;
    request.frame = frame;
    request.size = FrameSize{kFrameWidth, kFrameHeight};
    request.pixelFormat = nrv_rocl_pixfmt_rgba_8888;
    imaging::RenderOutputs outputs = imaging::RenderOutputs::allocateAll(kFrameWidth, kFrameHeight);
    if (renderer.library().renderPipeline(imaging::RendererInstance::live, request, outputs) ==
        nrv_rocl_res_ok) {
      for (imaging::RenderOutput output : imaging::allRenderOutputs) {
        imaging::sendFrameToRenderer(textureChannel_, imaging::liveSlotOf(output),
                                     std::move(outputs[output]),
                                     static_cast<int>(imaging::outputWidth(output, kFrameWidth)),
                                     static_cast<int>(imaging::outputHeight(output, kFrameHeight)));
      }
      return;
    }
    std::cout << "The renderer did not render the bars; the slots get images made here."
              << std::endl;
    imaging::sendFrameToRenderer(textureChannel_, ids::picture,
                                 imaging::NativeBuffer::copyOf(frame), kFrameWidth, kFrameHeight);
    const QImage trace = testing::lumaTraceOfBars();
    imaging::sendFrameToRenderer(
        textureChannel_, ids::lumaWaveform,
        imaging::NativeBuffer::copyOf(
            {trace.constBits(), static_cast<std::size_t>(trace.sizeInBytes())}),
        trace.width(), trace.height());
  }

  // Scope images in the panel places, so the shot shows the boxes filled.
  void showScopeTextures() {
    WorkingLayout& layout = *screen_->workingLayout();
    const int waveforms[] = {ids::lumaWaveform, ids::rgbWaveform, ids::blackLevel};
    for (int i = 0; i < 3; ++i) {
      auto* view = new TextureView(registry(), waveforms[i], TextureFilter::nearest);
      view->setTexturesInitialized(true);
      layout.scopePanel(i)->setContent(view);
    }
    auto* vectorscope = new TextureView(registry(), ids::vectorscope, TextureFilter::nearest);
    vectorscope->setTexturesInitialized(true);
    layout.squareScope()->setContent(vectorscope);
  }

  // Where the picture lies in the window.
  QRectF pictureInWindow() {
    PictureCanvas& canvas = *screen_->pictureView()->canvas();
    return canvas.pictureGeometry().picture.translated(canvas.mapTo(&window_, QPoint(0, 0)));
  }

  void checkBars(const QImage& shot, const QRectF& picture) {
    for (std::size_t bar = 0; bar < testing::kColourBars.size(); ++bar) {
      const testing::Rgb expected = testing::kColourBars[bar];
      const QPointF centre(picture.left() + (bar + 0.5) * picture.width() / 8.0,
                           picture.center().y());
      const QColor seen = shot.pixelColor(centre.toPoint());
      EXPECT_TRUE(near(seen, QColor(expected.r, expected.g, expected.b)))
          << "bar " << bar << " shows " << seen.name().toStdString();
    }
    // Just outside the picture there is no picture any more.
    const QColor beside = shot.pixelColor(
        QPoint(static_cast<int>(picture.left()) - 3, static_cast<int>(picture.center().y())));
    EXPECT_FALSE(near(beside, QColor(191, 191, 191), 40)) << beside.name().toStdString();
  }
};

TEST_F(MainWindowScreenshot, StartupThenMainInTwoWindowShapes) {
  // Start-up: the status text of the first step, centred on the body.
  core::setStatus(state_.uiState, "Initializing renderer...");
  const QImage startup = shoot(QStringLiteral("ui_main_startup.png"));
  QLabel* status = screen_->body()->startupScreen()->statusLabel();
  EXPECT_EQ(status->text(), QStringLiteral("Initializing renderer..."));
  const QRect statusBox(status->mapTo(&window_, QPoint(0, 0)), status->size());
  EXPECT_NEAR(statusBox.center().x(), 640, 2);
  int litPixels = 0;
  for (int y = statusBox.top(); y <= statusBox.bottom(); ++y) {
    for (int x = statusBox.left(); x <= statusBox.right(); ++x) {
      litPixels += qGray(startup.pixel(x, y)) > 160 ? 1 : 0;
    }
  }
  EXPECT_GT(litPixels, 100) << "the status text is drawn in white";
  EXPECT_EQ(qAlpha(startup.pixel(0, 0)), 0) << "rounded corner";
  EXPECT_EQ(QColor(startup.pixel(600, 4 + 16)), QColor(0x05, 0x05, 0x05)) << "title bar";

  // The textures come up and the first frame of the source arrives.
  ASSERT_TRUE(imaging::initializeRenderer(textureChannel_, state_.uiState));
  ASSERT_TRUE(state_.uiState.value().texturesInitialized);
  showColourBars();
  sourceName_.set(std::string("Simulated Bars"));
  state_.sourceStats.update([](core::SourceStats s) {
    s.frameSize = {kFrameWidth, kFrameHeight};
    s.frameRate = 25.0;
    return s;
  });
  state_.frameTiming.update([](core::FrameTiming t) {
    t.frameRate = 25.0;
    t.lastRenderDuration = std::chrono::microseconds(7500);
    t.averageRenderUs = 8000.0;
    return t;
  });
  core::setAppState(state_.uiState, core::AppState::main);
  showScopeTextures();

  // Wide window (1280 x 720): body 1272 x 680, three scope columns of 424, the square scope
  // beside the picture column, which is 848 wide.
  WorkingLayout& layout = *screen_->workingLayout();
  ASSERT_TRUE(testing::waitUntil([&] { return layout.size() == QSize(1272, 680); }))
      << layout.width() << " x " << layout.height() << " in " << window_.width() << " x "
      << window_.height();
  QTest::qWait(300);  // let the toolbar room settle
  EXPECT_FALSE(layout.isNarrow());
  const QImage wide = shoot(QStringLiteral("ui_main_wide.png"));
  const QRect upper(layout.pictureAndPanels()->mapTo(&window_, QPoint(0, 0)),
                    layout.pictureAndPanels()->size());
  EXPECT_EQ(upper, QRect(4, 36, 848, 464));
  EXPECT_EQ(
      QRect(layout.scopePanel(0)->mapTo(&window_, QPoint(0, 0)), layout.scopePanel(0)->size()),
      QRect(4, 36 + 464, 424, 216));
  const QRectF widePicture = pictureInWindow();
  // The picture fills the height left under the toolbar room and the timecode, 16:9, centred.
  EXPECT_NEAR(widePicture.width() / widePicture.height(), 16.0 / 9.0, 1e-6);
  EXPECT_NEAR(widePicture.center().x(), upper.center().x() + 0.5, 1.0);
  EXPECT_NEAR(widePicture.bottom(), upper.bottom() + 1, 1.0);
  EXPECT_GT(widePicture.top(), upper.top() + 50);
  checkBars(wide, widePicture);

  // Narrow window: two scope columns, panel 2 and the square scope in a second row.
  window_.resize(windowForBody({1000, 900}));
  ASSERT_TRUE(testing::waitUntil([&] { return layout.size() == QSize(1000, 900); }));
  EXPECT_TRUE(layout.isNarrow());
  const QImage narrow = shoot(QStringLiteral("ui_main_narrow.png"));
  // Rows of 500 x 306 / 600 = 255: the first at 900 - 2 x 255, the second below it.
  EXPECT_EQ(
      QRect(layout.scopePanel(2)->mapTo(&window_, QPoint(0, 0)), layout.scopePanel(2)->size()),
      QRect(4, 36 + 645, 500, 255));
  EXPECT_EQ(
      QRect(layout.squareScope()->mapTo(&window_, QPoint(0, 0)), layout.squareScope()->size()),
      QRect(4 + 500, 36 + 645, 250, 255));
  const QRectF narrowPicture = pictureInWindow();
  // The upper area (1000 x 390) is wider than 16:9 once the toolbar room and the timecode have
  // their height: the picture is height-bound and centred over the full width.
  EXPECT_NEAR(narrowPicture.width() / narrowPicture.height(), 16.0 / 9.0, 1e-6);
  EXPECT_NEAR(narrowPicture.center().x(), 4 + 500, 1.0);
  EXPECT_NEAR(narrowPicture.bottom(), 36 + 390, 1.0);
  checkBars(narrow, narrowPicture);
}

TEST_F(MainWindowScreenshot, PanelsLegendAndSplitHandleOverTheBars) {
  ASSERT_TRUE(imaging::initializeRenderer(textureChannel_, state_.uiState));
  showColourBars();
  core::setAppState(state_.uiState, core::AppState::main);
  showScopeTextures();
  SidePanelColumn& panels = *screen_->workingLayout()->sidePanels();
  // Stand-ins for the panels' content, which other parts of the interface provide.
  for (const auto& [panel, title] :
       {std::pair{SidePanel::settings, "Settings"}, std::pair{SidePanel::metadata, "Metadata"}}) {
    auto* label = new QLabel(QString::fromLatin1(title));
    label->setMinimumHeight(120);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    panels.setPanelContent(panel, label);
  }
  setUi([](core::UIState& ui) {
    ui.showSettings = true;
    ui.showMetadata = true;
  });
  state_.viewOptions.update([](core::ViewOptions options) {
    options.falseColor = true;
    options.overlayEnabled = true;
    options.overlayMode = core::OverlayMode::splitVertical;
    options.splitPosition = 0.3;
    return options;
  });
  ASSERT_TRUE(
      testing::waitUntil([&] { return panels.reveal(SidePanel::metadata)->width() == 400; }));
  ASSERT_TRUE(
      testing::waitUntil([&] { return screen_->pictureView()->legendReveal()->width() == 82; }));
  const QImage shot = shoot(QStringLiteral("ui_main_panels.png"));

  // The side panels sit at the right of the upper area's left part; the picture shrinks beside
  // them.
  WorkingLayout& layout = *screen_->workingLayout();
  const QRect upper(layout.pictureAndPanels()->mapTo(&window_, QPoint(0, 0)),
                    layout.pictureAndPanels()->size());
  const QRect column(panels.mapTo(&window_, QPoint(0, 0)), panels.size());
  EXPECT_EQ(column.right(), upper.right());
  EXPECT_EQ(column.width(), 400);
  const QRect legend(screen_->pictureView()->legendReveal()->mapTo(&window_, QPoint(0, 0)),
                     screen_->pictureView()->legendReveal()->size());
  EXPECT_EQ(legend.left(), upper.left());
  const QRectF picture = pictureInWindow();
  EXPECT_GE(picture.left(), legend.right());
  EXPECT_LE(picture.right(), column.left());
  // The legend's checkerboard column along its right edge.
  const QColor checker = shot.pixelColor(legend.right() - 10, legend.center().y());
  EXPECT_TRUE(near(checker, QColor(0x5a, 0x5a, 0x5a), 3) ||
              near(checker, QColor(0x8c, 0x8c, 0x8c), 3))
      << checker.name().toStdString();
  // The split handle at 0.3 of the picture's width.
  SplitHandle* handle = screen_->pictureView()->canvas()->splitHandle();
  ASSERT_FALSE(handle->isHidden());
  const QPoint handleCentre = handle->mapTo(&window_, handle->rect().center());
  EXPECT_NEAR(handleCentre.x(), picture.left() + 0.3 * picture.width(), 1.5);
  EXPECT_NEAR(handleCentre.y(), picture.center().y(), 1.5);
}

}  // namespace
}  // namespace nrv::ui
