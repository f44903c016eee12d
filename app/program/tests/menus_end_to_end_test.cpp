// The settings menu (X) and the colour filter and LUT menu (Y) in the application as the
// program assembles it (ProgramWindow on the device services, its start-up steps run after the
// first frame), under the offscreen platform, with a simulated DeckLink source running: each
// control is used as a user would, and its effect is looked for where it acts — a rendered
// frame of the running capture worker, the picture on screen, the log service, config.json.
#include "ui/controls/tests/wait_until.h"
#include "ui/controls/value_slider.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/picture/picture_view.h"
#include "ui/menus/colour_filter_menu.h"
#include "ui/menus/colour_filter_presets.h"
#include "ui/menus/menu_widgets.h"
#include "ui/menus/settings_menu.h"
#include "ui/toolbar/tests/screenshot_path.h"
#include "ui/toolbar/toolbar.h"
#include "ui/toolbar/toolbar_button.h"
#include "ui/toolbar/toolbar_feature.h"

#include "core/folders/user_folders.h"
#include "core/log/log_service.h"
#include "core/settings/settings_file.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "input/api/api_server.h"
#include "input/sources/source_control.h"
#include "program/device_services.h"
#include "program/program_window.h"
#include "program/startup_steps.h"
#include "program/tests/scope_images.h"
#include "ui/controls/animated_reveal.h"
#include "ui/controls/side_panel_frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace nrv::program {
namespace {

namespace fs = std::filesystem;
namespace ids = imaging::texture_ids;
using ui::SidePanel;
using ui::testing::waitUntil;

constexpr std::int64_t kDeckLinkHd = 0x4E520001;  // "DeckLink Sim HD (1)", 8-bit 4:2:2

// The program's services for the whole suite, made as the program makes them in a temporary home.
struct SuiteServices {
  nrv::testing::TempHome home;
  core::StateHolders holders;
  DeviceServices devices{holders};
};
std::unique_ptr<SuiteServices> suite;

const imaging::TextureSlot& slot(int id) { return suite->devices.textures().find(id)->value(); }

// A frame rendered after this call (the slot's image is replaced with every frame).
QImage nextPicture() {
  const auto old = slot(ids::picture).image;
  EXPECT_TRUE(waitUntil([&] { return slot(ids::picture).image && slot(ids::picture).image != old; },
                        10000));
  return *slot(ids::picture).image;
}

// Waits until a newly rendered picture satisfies `holds`.
bool soonPicture(const std::function<bool(const QImage&)>& holds) {
  return waitUntil([&] { return holds(nextPicture()); }, 10000);
}

// The share of sampled pixels that differ between two pictures by more than a few codes.
double changedShare(const QImage& a, const QImage& b) {
  std::int64_t changed = 0;
  std::int64_t sampled = 0;
  for (int y = 0; y < a.height(); y += 7) {
    for (int x = 0; x < a.width(); x += 7) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      ++sampled;
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
              std::abs(qBlue(p) - qBlue(q)) >
          12)
        ++changed;
    }
  }
  return sampled == 0 ? 0.0 : static_cast<double>(changed) / sampled;
}

std::int64_t peakingPixels(const QImage& picture) {
  return nrv::testing::pixelsOfColour(picture, suite->holders.settings.value().peakingColor);
}

void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void drag(ui::ValueSlider& slider, double to) {
  sendMouse(slider, QEvent::MouseButtonPress, slider.thumbCentre(slider.value()), Qt::LeftButton);
  sendMouse(slider, QEvent::MouseMove, slider.thumbCentre(to), Qt::LeftButton);
  sendMouse(slider, QEvent::MouseButtonRelease, slider.thumbCentre(to), Qt::NoButton);
}

void choose(ui::MenuDropdown& dropdown, int position) { emit dropdown.activated(position); }

class MenusEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    suite = std::make_unique<SuiteServices>();
    core::StateHolders& holders = suite->holders;
    api_ = createApiServer(holders, suite->devices, "127.0.0.1", 0);
    window_ = std::make_unique<ProgramWindow>(
        *qApp, core::logService(), holders, suite->devices, *api_, [](std::function<void()> done) {
          suite->devices.sources().stopAllSources(std::move(done));
        });
    ASSERT_TRUE(
        waitUntil([&] { return holders.uiState.value().appState == core::AppState::main; }, 60000))
        << holders.uiState.value().statusText;
  }
  static void TearDownTestSuite() {
    bool stopped = false;
    suite->devices.sources().stopAllSources([&] { stopped = true; });
    EXPECT_TRUE(waitUntil([&] { return stopped; }, 10000));
    window_.reset();
    api_.reset();
    suite.reset();
  }

  static core::StateHolders& holders() { return suite->holders; }
  static const core::AppSettings& settings() { return holders().settings.value(); }
  static ui::SettingsMenu& settingsMenu() { return *window_->menus().settings; }
  static ui::ColourFilterMenu& filterMenu() { return *window_->menus().colourFilter; }
  static ui::SidePanelColumn& panels() { return *window_->screen().workingLayout()->sidePanels(); }

  static void openDeckLink() {
    input::OpenSourceRequest request;
    request.deckLinkPersistentId = kDeckLinkHd;
    suite->devices.sources().openSource(request);
    ASSERT_TRUE(waitUntil([] { return slot(ids::picture).width == 1920; }, 20000));
  }

  static void pressOnWindow(Qt::Key key) {
    core::MainWindow& window = window_->window();
    if (QApplication::activeWindow() != &window) window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key);
  }

  static bool panelWidthSoon(SidePanel panel, int width) {
    return waitUntil([&] { return panels().reveal(panel)->width() == width; }, 3000);
  }

  static inline std::unique_ptr<input::ApiServer> api_;
  static inline std::unique_ptr<ProgramWindow> window_;
};

// X and Y, and the toolbar's two buttons, slide the menus in and out like the other panels;
// each panel holds its menu.
TEST_F(MenusEndToEnd, BothPanelsOpenAndCloseWithTheirKeysAndButtons) {
  struct Case {
    SidePanel panel;
    Qt::Key key;
    ui::ToolbarButtonId button;
    int width;
    QWidget* menu;
  };
  const std::vector<Case> cases{
      {SidePanel::settings, Qt::Key_X, ui::ToolbarButtonId::settings, 250, &settingsMenu()},
      {SidePanel::colourFilter, Qt::Key_Y, ui::ToolbarButtonId::colorFilterMenu, 350,
       &filterMenu()},
  };
  ui::Toolbar& toolbar = window_->toolbar().feature().toolbar();
  for (const Case& c : cases) {
    EXPECT_TRUE(panels().frame(c.panel)->isAncestorOf(c.menu));
    pressOnWindow(c.key);
    EXPECT_TRUE(panelWidthSoon(c.panel, c.width));
    EXPECT_TRUE(c.menu->isVisible());
    pressOnWindow(c.key);
    EXPECT_TRUE(panelWidthSoon(c.panel, 0));
    ui::ToolbarButton* button = toolbar.button(c.button);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panelWidthSoon(c.panel, c.width));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panelWidthSoon(c.panel, 0));
  }
  // Both at once, for a reviewer: <build>/screenshots/menus_open.png.
  pressOnWindow(Qt::Key_X);
  pressOnWindow(Qt::Key_Y);
  ASSERT_TRUE(panelWidthSoon(SidePanel::settings, 250) &&
              panelWidthSoon(SidePanel::colourFilter, 350));
  core::MainWindow& window = window_->window();
  window.resize(1600, 1000);
  QTest::qWait(100);
  EXPECT_TRUE(window.grab().toImage().save(ui::testing::screenshotPath("menus_open.png")));
  pressOnWindow(Qt::Key_X);
  pressOnWindow(Qt::Key_Y);
  EXPECT_TRUE(panelWidthSoon(SidePanel::settings, 0) && panelWidthSoon(SidePanel::colourFilter, 0));
}

// Zebra threshold, colour space and focus-assist threshold reach the running capture worker:
// the frames it renders next change.
TEST_F(MenusEndToEnd, SettingsControlsChangeTheFramesOfTheRunningWorker) {
  openDeckLink();
  ui::SettingsMenu& menu = settingsMenu();

  // Zebra on (the toolbar's switch); the slider moves the threshold of the stripes.
  drag(*menu.zebraSlider(), 1.1);
  pressOnWindow(Qt::Key_Z);
  ASSERT_TRUE(waitUntil([] { return holders().viewOptions.value().zebra; }));
  const QImage noStripes = nextPicture();
  drag(*menu.zebraSlider(), 0.0);
  EXPECT_EQ(settings().zebraThreshold, 0.0) << "the slider stores the step it names";
  EXPECT_TRUE(soonPicture([&](const QImage& p) { return changedShare(noStripes, p) > 0.2; }))
      << "the zebra threshold never reached the worker";
  drag(*menu.zebraSlider(), 1.1);
  EXPECT_TRUE(soonPicture([&](const QImage& p) { return changedShare(noStripes, p) < 0.05; }));
  pressOnWindow(Qt::Key_Z);

  // The colour space decodes the same YCbCr signal into other colours, and "Auto" back.
  ASSERT_EQ(settings().colorSpaceOverride, core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_none);
  const QImage automatic = nextPicture();
  choose(*menu.colorSpaceDropdown(), 3);  // BT.2020
  ASSERT_EQ(settings().colorSpaceOverride, core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020);
  EXPECT_TRUE(soonPicture([&](const QImage& p) { return changedShare(automatic, p) > 0.1; }))
      << "the colour space never reached the worker";
  choose(*menu.colorSpaceDropdown(), 0);
  EXPECT_TRUE(soonPicture([&](const QImage& p) { return changedShare(automatic, p) < 0.02; }));

  // Focus assist: another threshold marks another number of edge pixels.
  pressOnWindow(Qt::Key_F);
  ASSERT_TRUE(waitUntil([] { return settings().peakingEnabled; }));
  drag(*menu.peakingThresholdSlider(), 1.0);
  QTest::qWait(300);  // the frames under way when the threshold changed have been shown
  const std::int64_t atOne = peakingPixels(nextPicture());
  drag(*menu.peakingThresholdSlider(), 0.05);
  EXPECT_TRUE(soonPicture([&](const QImage& p) {
    const std::int64_t count = peakingPixels(p);
    return std::abs(count - atOne) > 1000 + atOne / 4;
  })) << "the peaking threshold never reached the worker ("
      << atOne << " pixels at 1.0)";
  pressOnWindow(Qt::Key_F);
}

TEST_F(MenusEndToEnd, TheLoggingSwitchReachesTheLogServiceAndTheFile) {
  ui::MenuSwitch& logging = *settingsMenu().loggingSwitch();
  ASSERT_TRUE(settings().enableLogging);
  QTest::mouseClick(&logging, Qt::LeftButton);
  EXPECT_FALSE(settings().enableLogging);
  EXPECT_EQ(core::logService().fileLogging(), core::FileLogging::off);
  QTest::mouseClick(&logging, Qt::LeftButton);
  EXPECT_EQ(core::logService().fileLogging(), core::FileLogging::on);
  ASSERT_TRUE(holders().settings.waitForSaves());
  const auto onDisk =
      core::readSettingsFileIfValid(core::settingsFilePath(*core::getSupportDirectory()));
  ASSERT_TRUE(onDisk);
  EXPECT_TRUE(onDisk->enableLogging);
}

// The colour filter applies to the picture on screen; the toolbar's button turns amber.
TEST_F(MenusEndToEnd, AFilterPresetChangesThePictureOnScreenAndMarksTheToolbar) {
  openDeckLink();
  ui::ColourFilterMenu& menu = filterMenu();
  ui::PictureView& view = *window_->screen().pictureView();
  ui::ToolbarButton& button =
      *window_->toolbar().feature().toolbar().button(ui::ToolbarButtonId::colorFilterMenu);
  ASSERT_FALSE(settings().colorFilterEnabled);
  EXPECT_NE(button.state().inactiveColour, ui::toolbar_colors::amber);
  const QImage plain = view.grab().toImage();

  choose(*menu.presetDropdown(), 1);  // "Inverted Color"
  QTest::mouseClick(menu.filterSwitch(), Qt::LeftButton);
  ASSERT_TRUE(settings().colorFilterEnabled);
  EXPECT_EQ(settings().colorFilter, ui::colourFilterPresets()[1].matrix);
  EXPECT_TRUE(waitUntil([&] { return changedShare(plain, view.grab().toImage()) > 0.3; }, 10000))
      << "the filter never showed in the picture";
  EXPECT_EQ(button.state().inactiveColour, ui::toolbar_colors::amber);

  QTest::mouseClick(menu.filterSwitch(), Qt::LeftButton);
  EXPECT_FALSE(settings().colorFilterEnabled);
  EXPECT_NE(button.state().inactiveColour, ui::toolbar_colors::amber);
  choose(*menu.presetDropdown(), 0);
}

// A LUT copied into the LUT folder by hand shows in the menu; choosing it, switching it on and
// blending it by intensity reach the renderer; deleting it takes it off the list.
TEST_F(MenusEndToEnd, ALutFromTheFolderIsChosenSwitchedAndBlendedFromTheMenu) {
  openDeckLink();
  ui::ColourFilterMenu& menu = filterMenu();
  ui::MenuDropdown& luts = *menu.lutDropdown();
  const fs::path file = core::lutsFolder() / "Invert.cube";
  {
    std::ofstream out(file);
    out << "TITLE \"Invert\"\nLUT_3D_SIZE 2\n";
    for (int b = 1; b >= 0; --b)
      for (int g = 1; g >= 0; --g)
        for (int r = 1; r >= 0; --r) out << r << ' ' << g << ' ' << b << '\n';
  }
  ASSERT_TRUE(waitUntil([&] { return luts.findText("Invert") >= 0; }, 5000))
      << "the copied file never showed in the LUT list";
  choose(luts, luts.findText("Invert"));
  ASSERT_EQ(settings().lutPath, file.string());
  drag(*menu.intensitySlider(), 1.0);
  const QImage plain = nextPicture();

  QTest::mouseClick(menu.lutSwitch(), Qt::LeftButton);
  ASSERT_TRUE(settings().lutEnabled);
  const auto inverted = [&](const QImage& p) {
    const QRgb a = plain.pixel(100, 100);
    const QRgb b = p.pixel(100, 100);
    return std::abs(255 - qRed(a) - qRed(b)) <= 2 && std::abs(255 - qGreen(a) - qGreen(b)) <= 2;
  };
  EXPECT_TRUE(soonPicture(inverted)) << "the LUT never showed in the picture";

  // Half intensity: half way between the picture and its inverse, a mid grey.
  drag(*menu.intensitySlider(), 0.5);
  EXPECT_DOUBLE_EQ(settings().lutIntensity, 0.5);
  EXPECT_TRUE(soonPicture([](const QImage& p) {
    const QRgb c = p.pixel(100, 100);
    return std::abs(qRed(c) - 128) <= 3 && std::abs(qGreen(c) - 128) <= 3;
  })) << "the intensity never reached the renderer";

  QTest::mouseClick(menu.lutSwitch(), Qt::LeftButton);
  EXPECT_FALSE(settings().lutEnabled);
  EXPECT_TRUE(
      soonPicture([&](const QImage& p) { return p.pixel(100, 100) == plain.pixel(100, 100); }));
  drag(*menu.intensitySlider(), 1.0);

  fs::remove(file);
  EXPECT_TRUE(waitUntil([&] { return luts.findText("Invert") < 0; }, 5000));
  EXPECT_EQ(settings().lutPath, std::nullopt);
  ASSERT_TRUE(holders().settings.waitForSaves());
  const auto onDisk =
      core::readSettingsFileIfValid(core::settingsFilePath(*core::getSupportDirectory()));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->lutPath, std::nullopt);
  EXPECT_DOUBLE_EQ(onDisk->lutIntensity, 1.0);
}

}  // namespace
}  // namespace nrv::program
