// The reference still and the mask on the program as it assembles itself (ProgramWindow: the
// device services, the start-up steps, the main screen, the stills and the toolbar), driven
// with the mouse and keys on the real window while a simulated DeckLink device runs: a still
// shown from the browser covers its side of the split on the picture and on the waveforms, the
// split handle moves it, the mask editor's drags reach the running capture worker, and the
// false-colour legend shows the map in use.
#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/information/about_dialog.h"
#include "ui/dialogs/information/document_viewer_dialog.h"
#include "ui/dialogs/information/help_menu.h"
#include "ui/dialogs/stills_browser/still_tile.h"
#include "ui/dialogs/stills_browser/stills_browser.h"
#include "ui/main/overlays/mask_overlay.h"
#include "ui/main/picture/false_colour_legend.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/picture_view.h"
#include "ui/main/picture/split_handle.h"
#include "ui/main/title/title_bar.h"
#include "ui/scopes/controllers/scopes_controller.h"
#include "ui/scopes/widgets/waveform_panel.h"
#include "ui/scopes/widgets/waveform_scope_view.h"
#include "ui/toolbar/tests/screenshot_path.h"

#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "imaging/lut/false_color_maps.h"
#include "imaging/stills/stills_library.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "input/api/api_server.h"
#include "input/sources/source_control.h"
#include "program/device_services.h"
#include "program/program_window.h"
#include "program/startup_steps.h"
#include "program/tests/scope_images.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace nrv::program {
namespace {

using nrv::testing::litColumns;
using ui::testing::waitUntil;
namespace ids = imaging::texture_ids;

constexpr std::int64_t kDeckLinkHd = 0x4E520001;  // "DeckLink Sim HD (1)", 1920 x 1080
const QColor kStillColour(200, 200, 200);

// A 1920 x 1080 still of one colour.
imaging::ReferenceFrame greyStill() {
  std::vector<std::uint8_t> bytes(std::size_t{1920} * 1080 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    bytes[i] = bytes[i + 1] = bytes[i + 2] = static_cast<std::uint8_t>(kStillColour.red());
    bytes[i + 3] = 255;
  }
  return imaging::ReferenceFrame{
      1920,
      1080,
      nrv_rocl_pixfmt_bgra_8888,
      std::chrono::system_clock::now(),
      std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
      nullptr};
}

bool near(QColor a, QColor b, int tolerance = 4) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The rows of `image` with a trace pixel (brighter than the graticule) between columns `from`
// and `to`.
std::set<int> litRows(const QImage& image, int from, int to) {
  std::set<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = from; x < to; ++x) {
      if (qGray(image.pixel(x, y)) > 150) {
        rows.insert(y);
        break;
      }
    }
  }
  return rows;
}

class OverlaysEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = std::make_unique<nrv::testing::TempHome>();
    holders_ = std::make_unique<core::StateHolders>();
    core::StateHolders& holders = *holders_;
    devices_ = std::make_unique<DeviceServices>(holders);
    api_ = createApiServer(holders, *devices_, "127.0.0.1", 0);
    window_ = std::make_unique<ProgramWindow>(
        *qApp, core::logService(), holders, *devices_, *api_,
        [](std::function<void()> done) { devices_->sources().stopAllSources(std::move(done)); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_->window()));
    ASSERT_TRUE(
        waitUntil([&] { return holders.uiState.value().appState == core::AppState::main; }, 60000))
        << holders.uiState.value().statusText;
  }
  static void TearDownTestSuite() {
    bool stopped = false;
    devices_->sources().stopAllSources([&] { stopped = true; });
    waitUntil([&] { return stopped; }, 10000);
    window_.reset();
    api_.reset();
    devices_.reset();
    holders_.reset();
    home_.reset();
  }

  static core::StateHolders& state() { return *holders_; }
  static const imaging::TextureSlot& slot(int id) { return devices_->textures().find(id)->value(); }
  static ui::MainScreen& screen() { return window_->screen(); }
  static ui::PictureCanvas& canvas() { return *screen().pictureView()->canvas(); }

  static void openDeckLinkDevice() {
    if (!devices_->sources().selected().value()) {
      input::OpenSourceRequest request;
      request.deckLinkPersistentId = kDeckLinkHd;
      devices_->sources().openSource(request);
    }
    ASSERT_TRUE(waitUntil(
        [] { return slot(ids::picture).width == 1920 && slot(ids::lumaWaveform).image; }, 20000));
  }

  static void pressOnWindow(Qt::Key key) {
    core::MainWindow& window = window_->window();
    if (QApplication::activeWindow() != &window) window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key);
  }

  // A drag in four steps from and to points of the widget where it is now; a widget that moves
  // with the drag (the split handle) gets each step at the same place on the screen.
  static void drag(QWidget* widget, QPoint from, QPoint to) {
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
      QTest::mouseMove(widget, widget->mapFromGlobal(start + (end - start) * step / 4));
    }
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromGlobal(end));
  }

  // Waits for a frame newer than the one in the slot now.
  static std::shared_ptr<const QImage> nextImage(int id) {
    const auto old = slot(id).image;
    EXPECT_TRUE(waitUntil([&] { return slot(id).image && slot(id).image != old; }, 10000));
    return slot(id).image;
  }

  static void shoot(const QString& name) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(window_->window().grab().toImage().save(ui::testing::screenshotPath(name)));
  }

  static inline std::unique_ptr<nrv::testing::TempHome> home_;
  static inline std::unique_ptr<core::StateHolders> holders_;
  static inline std::unique_ptr<DeviceServices> devices_;
  static inline std::unique_ptr<input::ApiServer> api_;
  static inline std::unique_ptr<ProgramWindow> window_;
};

TEST_F(OverlaysEndToEnd, DraggingTheMaskOnThePictureReachesTheRunningWorker) {
  openDeckLinkDevice();
  ASSERT_TRUE(waitUntil(
      [] {
        return state().mask.value().rect == core::RectF{640, 360, 1280, 720};
      },
      2000));
  pressOnWindow(Qt::Key_R);
  ASSERT_TRUE(state().mask.value().active);
  ui::MaskOverlay* editor = screen().pictureView()->maskOverlay();
  ASSERT_TRUE(waitUntil([&] { return editor->isVisible(); }));
  EXPECT_EQ(editor->geometry(), canvas().pictureGeometry().picture.toAlignedRect());
  EXPECT_EQ(editor->viewSize(), QSizeF(1920, 1080));

  // A drag from the rectangle's middle, a sixth of the picture's width to the left.
  const QPoint middle = editor->toWidget({960, 540}).toPoint();
  const int sixth = editor->width() / 6;
  drag(editor, middle, middle - QPoint(sixth, 0));
  const core::RectF moved = state().mask.value().rect;
  EXPECT_NEAR(moved.left, 320, 8);
  EXPECT_NEAR(moved.right - moved.left, 640, 1e-9) << "a move keeps the size";
  // The worker renders only the moved third: frame columns 320..959 are waveform columns
  // 97..290 of 580.
  ASSERT_TRUE(waitUntil(
      [&] {
        const auto lit = litColumns(*nextImage(ids::lumaWaveform));
        return std::abs(lit.first - 97) <= 4 && std::abs(lit.second - 290) <= 4;
      },
      10000))
      << "the moved mask never reached the capture worker";

  // The bottom-right handle makes it larger.
  const QPoint corner = editor->toWidget({moved.right, moved.bottom}).toPoint();
  drag(editor, corner, corner + QPoint(sixth, 0));
  EXPECT_NEAR(state().mask.value().rect.right, moved.right + 320, 8);
  shoot(QStringLiteral("overlays_mask_editor.png"));
  pressOnWindow(Qt::Key_R);
  EXPECT_FALSE(state().mask.value().active);
  EXPECT_TRUE(waitUntil([&] { return editor->isHidden(); }));
}

TEST_F(OverlaysEndToEnd, AStillFromTheBrowserCoversItsSideOnThePictureAndTheWaveforms) {
  openDeckLinkDevice();
  imaging::StillsLibrary& stills = window_->stills().stills();
  stills.createFolder("Overlay");
  stills.saveReferenceFrame(greyStill());
  auto* browser = window_->window().findChild<ui::StillsBrowser*>();
  ASSERT_NE(browser, nullptr);
  ASSERT_TRUE(waitUntil([&] { return browser->tiles().size() == 1; }, 10000));
  pressOnWindow(Qt::Key_B);
  ASSERT_TRUE(waitUntil([&] { return browser->tiles().front()->isVisible(); }));
  QTest::mouseClick(browser->tiles().front(), Qt::LeftButton);
  ASSERT_TRUE(state().viewOptions.value().overlayEnabled);
  ASSERT_TRUE(waitUntil([] { return slot(ids::pictureReference).width == 1920; }, 20000))
      << "the still is rendered into the reference slots";

  // Vertical split at the middle: the still on the left half, the live bars on the right.
  ASSERT_EQ(state().viewOptions.value().overlayMode, core::OverlayMode::splitVertical);
  const QRectF picture = canvas().pictureGeometry().picture;
  const auto pictureAt = [&](double fx, double fy) {
    return canvas().grab().toImage().pixelColor(
        (picture.topLeft() + QPointF(picture.width() * fx, picture.height() * fy)).toPoint());
  };
  EXPECT_TRUE(waitUntil([&] { return near(pictureAt(0.3, 0.2), kStillColour); }))
      << pictureAt(0.3, 0.2).name().toStdString();
  const QImage live = *slot(ids::picture).image;
  EXPECT_FALSE(near(pictureAt(0.9, 0.2), kStillColour)) << "the right half is live";

  // The handle moves the split: dragged to a quarter, the still keeps only the left quarter.
  ui::SplitHandle* handle = canvas().splitHandle();
  ASSERT_TRUE(handle->isVisible());
  const QPoint grip = handle->rect().center();
  drag(handle, grip, grip - QPoint(static_cast<int>(picture.width() / 4), 0));
  EXPECT_NEAR(state().viewOptions.value().splitPosition, 0.25, 0.01);
  EXPECT_TRUE(waitUntil([&] { return !near(pictureAt(0.3, 0.2), kStillColour); }));
  EXPECT_TRUE(near(pictureAt(0.2, 0.2), kStillColour));

  // The luma waveform: on the reference's quarter one flat trace (the still is one grey), on
  // the live side the bars' several levels.
  ui::WaveformScopeView& scope = *screen().scopes().waveformPanel(0)->scopeView();
  const QTransform toView = scope.canvasTransform();
  const QRectF box = toView.mapRect(QRectF(22, 10, 580, 256));
  const auto rows = [&](double from, double to) {
    const QImage image = scope.grab().toImage().copy(box.toAlignedRect());
    return litRows(image, static_cast<int>(image.width() * from),
                   static_cast<int>(image.width() * to));
  };
  EXPECT_TRUE(waitUntil([&] {
    const std::set<int> still = rows(0.02, 0.23);
    return !still.empty() && *still.rbegin() - *still.begin() <= 4 * toView.m22() + 2;
  })) << "the reference quarter shows the still's one level";
  const std::set<int> livePart = rows(0.3, 0.98);
  ASSERT_FALSE(livePart.empty());
  EXPECT_GT(*livePart.rbegin() - *livePart.begin(), 40 * toView.m22()) << "the live bars";
  shoot(QStringLiteral("overlays_reference_split.png"));

  state().viewOptions.update([](core::ViewOptions options) {
    options.overlayEnabled = false;
    options.splitPosition = 0.5;
    return options;
  });
  pressOnWindow(Qt::Key_B);
}

TEST_F(OverlaysEndToEnd, TheFalseColourLegendShowsTheMapInUse) {
  ASSERT_EQ(devices_->falseColor().currentMap().value(), imaging::defaultFalseColorStops());
  pressOnWindow(Qt::Key_C);
  ui::PictureView& view = *screen().pictureView();
  QWidget* legend = view.legend();
  ASSERT_TRUE(waitUntil([&] { return legend->width() > 40 && legend->isVisible(); }, 3000));
  // Every stop's colour shows somewhere in the legend strip.
  const auto legendColours = [&] {
    std::set<QRgb> colours;
    const QImage image = legend->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
  };
  const auto shows = [&](const std::vector<FalseColorStop>& stops) {
    const std::set<QRgb> colours = legendColours();
    for (const FalseColorStop& stop : stops) {
      if (colours.count(qRgb(stop.r, stop.g, stop.b) & 0xFFFFFF) == 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(waitUntil([&] { return shows(imaging::defaultFalseColorStops()); }));

  // A map chosen later replaces it in the legend.
  const std::vector<FalseColorStop> twoBands{{0.0F, 10, 200, 30, 255}, {50.0F, 240, 20, 140, 255}};
  devices_->falseColor().setFalseColorMap(twoBands);
  EXPECT_TRUE(waitUntil([&] { return shows(twoBands); }));
  EXPECT_EQ(legendColours().count(qRgb(0x2B, 0x0E, 0x2B) & 0xFFFFFF), 0U)
      << "the default map's first colour is gone";
  shoot(QStringLiteral("overlays_false_colour_legend.png"));
  devices_->falseColor().setFalseColorMap(imaging::defaultFalseColorStops());
  pressOnWindow(Qt::Key_C);
}

// The shown one of the window's widgets of a kind: closed ones are deleted only once control
// returns to the event loop.
template <class Widget>
Widget* shownChild(QWidget& window) {
  for (Widget* widget : window.findChildren<Widget*>())
    if (widget->isVisible()) return widget;
  return nullptr;
}

TEST_F(OverlaysEndToEnd, TheTitleBarsHelpButtonOpensTheShippedChangelogAndTheAboutDialog) {
  QWidget* help = screen().titleBar()->helpButton();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible()) << "the program runs";
  QWidget& window = window_->window();
  const auto openMenuEntry = [&](const QString& text) {
    QTest::mouseClick(help, Qt::LeftButton);
    ui::HelpMenu* menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = shownChild<ui::HelpMenu>(window)) != nullptr; }));
    for (QAbstractButton* entry : menu->entries())
      if (entry->text() == text) QTest::mouseClick(entry, Qt::LeftButton);
  };

  // The changelog the build ships in bin/docs, found from the program's folder.
  openMenuEntry(QStringLiteral("Changelog"));
  ui::DocumentViewerDialog* changelog = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] { return (changelog = shownChild<ui::DocumentViewerDialog>(window)) != nullptr; }));
  EXPECT_TRUE(changelog->documentText().startsWith("# Changelog"));
  changelog->reject();

  openMenuEntry(QStringLiteral("About"));
  ui::AboutDialog* about = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (about = shownChild<ui::AboutDialog>(window)) != nullptr; }));
  EXPECT_EQ(about->windowTitle(), "About Norvanta Pro");
  about->reject();
}

}  // namespace
}  // namespace nrv::program
