// The application as the program puts it together — the device services, the start-up steps,
// the main screen and the toolbar on the program's own services, run from the build
// folder beside bin/ like the program — driven as a user would: S opens the source selector, a
// simulated DeckLink device, a camera mode or an NDI sender is picked, and its live picture and
// scopes show.
// Each step is grabbed to PNG under <build>/screenshots/.
#include "ui/controls/cross_fade_stack.h"
#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/source_selector/app_source_services.h"
#include "ui/dialogs/source_selector/camera_block.h"
#include "ui/dialogs/source_selector/source_column.h"
#include "ui/dialogs/source_selector/source_dialog_opener.h"
#include "ui/dialogs/source_selector/source_row_button.h"
#include "ui/dialogs/source_selector/source_selector_dialog.h"
#include "ui/dialogs/stills_browser/app_stills.h"
#include "ui/main/layout/picture_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen_setup.h"
#include "ui/main/picture/picture_view.h"
#include "ui/main/timecode/timecode_readout.h"
#include "ui/toolbar/clip_reveal.h"
#include "ui/toolbar/tests/screenshot_path.h"
#include "ui/toolbar/toolbar_feature.h"
#include "ui/toolbar/toolbar_setup.h"

#include "core/folders/user_folders.h"
#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "core/window/main_window.h"
#include "core/window/main_window_manager.h"
#include "core/window/window_preparation.h"
#include "imaging/lut/false_color_maps.h"
#include "imaging/stills/still_folders.h"
#include "imaging/stills/still_store.h"
#include "imaging/stills/stills_library.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "input/api/api_server.h"
#include "input/sources/source_control.h"
#include "input/sources/source_model.h"
#include "program/device_services.h"
#include "program/startup_steps.h"
#include "program/tests/scope_images.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace nrv::ui {
namespace {

using testing::screenshotPath;

using nrv::testing::litColumns;
using testing::waitUntil;
namespace ids = imaging::texture_ids;

bool logged(const std::string& text) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// How much of an image is neither black nor the window's dark grey.
double litShare(const QImage& image) {
  if (image.isNull()) return 0.0;
  std::int64_t lit = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) {
      if (qGray(image.pixel(x, y)) > 60) ++lit;
    }
  }
  return static_cast<double>(lit) / ((image.width() / 4 + 1) * (image.height() / 4 + 1));
}

// The program's services for the whole suite, made as the program makes them in a temporary home.
struct SuiteServices {
  nrv::testing::TempHome home;
  core::StateHolders holders;
  program::DeviceServices devices{holders};
};
std::unique_ptr<SuiteServices> suite;

core::StateHolders& holders() { return suite->holders; }
program::DeviceServices& devices() { return suite->devices; }

const imaging::TextureSlot& slot(int id) { return devices().textures().find(id)->value(); }

// Pixels painted in the focus-assist colour of the settings (the test pattern has none).
std::int64_t peakingPixels(const QImage& picture) {
  return nrv::testing::pixelsOfColour(picture, holders().settings.value().peakingColor);
}

// Of the painted (not transparent) pixels of an image, the share whose colour is one of the
// map's; and how many were painted.
std::pair<double, std::int64_t> mapColourShare(const QImage& image,
                                               const std::vector<FalseColorStop>& stops) {
  std::set<QRgb> colours;
  for (const FalseColorStop& s : stops) {
    if (s.a > 0) colours.insert(qRgb(s.r, s.g, s.b));
  }
  std::int64_t painted = 0;
  std::int64_t inMap = 0;
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      ++painted;
      if (colours.count(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))) != 0) ++inMap;
    }
  }
  return {painted == 0 ? 0.0 : static_cast<double>(inMap) / painted, painted};
}

// Waits until a frame newer than `old` is in the slot, and gives its image. (`old` is a copy: the
// slot's own pointer changes with every frame.)
std::shared_ptr<const QImage> nextImage(int id, std::shared_ptr<const QImage> old) {
  EXPECT_TRUE(waitUntil([&] { return slot(id).image && slot(id).image != old; }, 10000));
  return slot(id).image;
}

class EndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { suite = std::make_unique<SuiteServices>(); }
  static void TearDownTestSuite() { suite.reset(); }

  void SetUp() override {
    // Any free port: tests run side by side.
    api_ = program::createApiServer(holders(), devices(), "127.0.0.1", 0);
    manager_ = std::make_unique<core::MainWindowManager>(
        window_, core::logService(), holders().uiState,
        core::MainWindowManagerOptions{program::startupSteps(holders(), devices(), *api_),
                                       program::startupUi(holders()),
                                       [](std::function<void()> done) {
                                         devices().sources().stopAllSources(std::move(done));
                                       }});
    // The state holders outlive each test: the application is in its main phase from the last
    // test on, so this run's start-up is waited for by its own end.
    QObject::connect(manager_.get(), &core::MainWindowManager::startupFinished, &window_,
                     [this] { startupDone_ = true; });
    manager_->initMainWindowManager();
    stills_ = std::make_unique<AppStills>(
        applicationStillsContext(holders(), devices().textureChannel(), devices().sources()));
    screen_ = installMainScreen(*qApp, window_, holders(), devices().textures(),
                                devices().captures(), sourceName_);
    stills_->installBrowser(*screen_);
    toolbar_ = installToolbar(*screen_, window_, program::toolbarSourcesOf(devices()),
                              [this] { stills_->captureStill(); });
    core::prepareMainWindow(window_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    ASSERT_TRUE(waitUntil([this] { return startupDone_; }, 60000))
        << holders().uiState.value().statusText;
    ASSERT_EQ(holders().uiState.value().appState, core::AppState::main);
  }

  void TearDown() override {
    bool stopped = false;
    devices().sources().stopAllSources([&] { stopped = true; });
    EXPECT_TRUE(waitUntil([&] { return stopped; }, 10000));
    toolbar_.reset();
    screen_.reset();
  }

  void shoot(QWidget& widget, const QString& name) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().toImage().save(screenshotPath(name))) << name.toStdString();
  }

  // S on the main window, then the selector's own refresh up to the start of its NDI search
  // (whose senders show as they are found).
  SourceSelectorDialog& openSelector() {
    window_.activateWindow();
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window_; }));
    QTest::keyClick(&window_, Qt::Key_S);
    SourceDialogOpener& opener = toolbar_->feature().sourceDialog();
    EXPECT_TRUE(opener.isOpen());
    SourceSelectorDialog& dialog = *opener.dialog();
    EXPECT_TRUE(waitUntil([&] { return !dialog.expandedCameras().empty(); }, 10000));
    return dialog;
  }

  static SourceRowButton* rowNamed(SourceColumn& column, const QString& name) {
    for (QWidget* row : column.rows()) {
      auto* button = qobject_cast<SourceRowButton*>(row);
      if (button != nullptr && button->rowText() == name) return button;
    }
    return nullptr;
  }

  void pick(QAbstractButton* row) {
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return !toolbar_->feature().sourceDialog().isOpen(); }));
  }

  // Opens the first simulated DeckLink device through the selector and waits for its scopes.
  void openDeckLinkDevice() {
    SourceSelectorDialog& dialog = openSelector();
    pick(rowNamed(*dialog.deckLinkColumn(), QStringLiteral("DeckLink Sim HD (1)")));
    ASSERT_TRUE(waitUntil(
        [] { return slot(ids::picture).width == 1920 && slot(ids::lumaWaveform).image; }, 20000));
  }

  // A key on the main window, as the user presses it.
  void pressOnWindow(Qt::Key key) {
    if (QApplication::activeWindow() != &window_) window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QTest::keyClick(&window_, key);
  }

  std::unique_ptr<AppStills> stills_;  // outlives the window, whose browser uses it
  core::MainWindow window_;
  SourceNameHolder sourceName_;
  std::unique_ptr<input::ApiServer> api_;
  std::unique_ptr<core::MainWindowManager> manager_;
  std::unique_ptr<MainScreen> screen_;
  std::unique_ptr<AppToolbar> toolbar_;
  bool startupDone_ = false;
};

TEST_F(EndToEnd, PickingASimulatedDeckLinkDeviceShowsItsPictureAndScopes) {
  SourceSelectorDialog& dialog = openSelector();
  SourceRowButton* device =
      rowNamed(*dialog.deckLinkColumn(), QStringLiteral("DeckLink Sim HD (1)"));
  shoot(dialog, QStringLiteral("end_to_end_selector.png"));
  pick(device);

  ASSERT_TRUE(waitUntil([] { return devices().sources().selected().value().has_value(); }, 10000));
  EXPECT_EQ(devices().sources().selected().value()->name, "DeckLink Sim HD (1)");
  ASSERT_TRUE(waitUntil(
      [] { return slot(ids::picture).width == 1920 && slot(ids::lumaWaveform).image; }, 20000));
  EXPECT_EQ(slot(ids::picture).height, 1080);
  EXPECT_GT(holders().sourceStats.value().frameRate, 0.0);

  // The picture view shows the frames: its part of the window is lit.
  PictureView& picture = *screen_->pictureView();
  ASSERT_TRUE(waitUntil([&] { return litShare(picture.grab().toImage()) > 0.3; }, 10000));
  shoot(window_, QStringLiteral("end_to_end_decklink.png"));

  // "None": everything stops.
  SourceSelectorDialog& again = openSelector();
  QTest::mouseClick(again.stopButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([] { return !devices().sources().selected().value().has_value(); }, 10000));
  EXPECT_TRUE(waitUntil([] { return logged("All sources stopped."); }));
}

TEST_F(EndToEnd, TShowsTheTimecodeOfTheRunningSourceAndItsPlaceholderWithoutOne) {
  CrossFadeStack& timecode = *screen_->workingLayout()->pictureColumn()->timecode();
  auto* readout = qobject_cast<TimecodeReadout*>(timecode.page(1));
  ASSERT_NE(readout, nullptr) << "the main screen gives the live readout";
  EXPECT_EQ(readout->text(), "--:--:--:---") << "no source runs";
  const int hidden = timecode.currentIndex();
  pressOnWindow(Qt::Key_T);
  ASSERT_TRUE(waitUntil([&] { return timecode.currentIndex() != hidden; }));
  EXPECT_EQ(timecode.currentIndex(), 1) << "T shows the live readout";

  // The simulated device's timecode starts at 10:00:00:00 and runs with its frames.
  openDeckLinkDevice();
  ASSERT_TRUE(waitUntil([&] { return readout->text().startsWith("10:00:"); }, 10000))
      << readout->text().toStdString();
  const QString first = readout->text();
  EXPECT_TRUE(waitUntil([&] { return readout->text() != first; }, 10000)) << "it follows";
  EXPECT_EQ(readout->text().size(), 11) << readout->text().toStdString();

  // With the source stopped there is no timecode.
  bool stopped = false;
  devices().sources().stopAllSources([&] { stopped = true; });
  ASSERT_TRUE(waitUntil([&] { return stopped; }, 10000));
  EXPECT_TRUE(waitUntil([&] { return readout->text() == "--:--:--:---"; }));
  pressOnWindow(Qt::Key_T);
  EXPECT_TRUE(waitUntil([&] { return timecode.currentIndex() == hidden; }));
}

TEST_F(EndToEnd, QOnARunningSourceLeavesOneReadableStill) {
  SourceSelectorDialog& dialog = openSelector();
  pick(rowNamed(*dialog.deckLinkColumn(), QStringLiteral("DeckLink Sim HD (1)")));
  ASSERT_TRUE(waitUntil([] { return slot(ids::picture).width == 1920; }, 20000));

  const std::filesystem::path root = core::stillsFolder();
  const auto stillFiles = [&] {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder : imaging::listStillsFolders(root)) {
      for (const std::filesystem::path& file : imaging::listStillFiles(folder))
        files.push_back(file);
    }
    return files;
  };
  const std::size_t before = stillFiles().size();
  window_.activateWindow();
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window_; }));
  QTest::keyClick(&window_, Qt::Key_Q);
  ASSERT_TRUE(waitUntil([&] { return stillFiles().size() == before + 1; }, 10000)) << [] {
    std::string text;
    for (const core::LogEntry& entry : core::logService().history()) text += entry.text + "\n";
    return text;
  }();
  EXPECT_TRUE(waitUntil([] { return !holders().frameCaptureInProgress.value(); }));

  const std::filesystem::path file = stillFiles().back();
  const imaging::StillLoad still = imaging::loadStillFile(file);
  ASSERT_TRUE(still.frame) << still.error;
  EXPECT_EQ(still.frame->width, 1920);
  EXPECT_EQ(still.frame->height, 1080);
  EXPECT_NE(still.frame->pixelFormat, nrv_rocl_pixfmt_none);
  EXPECT_TRUE(waitUntil([] { return logged("Saved frame at "); }));
  // The browser lists it: the file's folder is selected and its stills reloaded.
  EXPECT_TRUE(waitUntil(
      [&] {
        for (const imaging::StillEntry& entry : stills_->stills().stills().value().stills) {
          if (entry.file == file) return true;
        }
        return false;
      },
      10000));
}

TEST_F(EndToEnd, ACameraModeAndThenAnNdiSenderShowTheirPictures) {
  SourceSelectorDialog& dialog = openSelector();
  ASSERT_FALSE(toolbar_->sources().lists().cameras.empty())
      << "the simulated framework lists its demo cameras";
  // Looked up afresh each time: a list that changes (a sender found) may build the column anew.
  const auto firstCamera = [&] { return dialog.cameraBlocks().at(0); };
  QTest::mouseClick(firstCamera()->header(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(waitUntil(
      [&] { return firstCamera()->isExpanded() && !firstCamera()->modes()->isAnimating(); }));
  shoot(dialog, QStringLiteral("end_to_end_camera_modes.png"));
  QAbstractButton* mode = nullptr;
  for (SourceRowButton* row : firstCamera()->modeRows()) {
    if (row->isEnabled()) {
      mode = row;
      break;
    }
  }
  pick(mode);
  EXPECT_TRUE(waitUntil([] {
    return logged("Opening source: [NDI null] [Camera CameraID(dev: 0, stream: 0, type: ");
  })) << "the camera mode reached the source control";
  // The camera's frames reach the picture and the scopes.
  ASSERT_TRUE(waitUntil(
      [] { return slot(ids::picture).width > 0 && slot(ids::lumaWaveform).image; }, 20000));
  ASSERT_TRUE(
      waitUntil([&] { return litShare(screen_->pictureView()->grab().toImage()) > 0.3; }, 10000));
  shoot(window_, QStringLiteral("end_to_end_camera.png"));

  // The runtime stand-in's demo senders are found by the selector's search.
  SourceSelectorDialog& again = openSelector();
  ASSERT_TRUE(waitUntil([&] { return !again.ndiColumn()->rows().empty(); }, 15000));
  shoot(again, QStringLiteral("end_to_end_ndi.png"));
  pick(qobject_cast<QAbstractButton*>(again.ndiColumn()->rows().front()));
  EXPECT_TRUE(waitUntil([] { return logged("Opening source: [NDI "); }));
  // The sender's frames replace the camera's: the NDI worker renders them into the slots.
  ASSERT_TRUE(waitUntil(
      [] {
        const auto source = devices().sources().selected().value();
        return source && source->kind() == input::SourceKind::ndi;
      },
      10000));
  // The other workers are stopped before the NDI one starts, so a new picture is the sender's.
  const auto cameraPicture = slot(ids::picture).image;
  ASSERT_TRUE(waitUntil(
      [&] { return slot(ids::picture).image && slot(ids::picture).image != cameraPicture; },
      20000));
  ASSERT_TRUE(
      waitUntil([&] { return litShare(screen_->pictureView()->grab().toImage()) > 0.3; }, 10000));
  shoot(window_, QStringLiteral("end_to_end_ndi_picture.png"));
}

// A fresh start gives the mask the centred third, so R limits the scopes to that part of the
// frame (its columns of the waveform) instead of to an empty rectangle.
TEST_F(EndToEnd, RAfterAFreshStartLimitsTheScopesToTheCentreThird) {
  // The default comes a moment after the main phase begins; the bound is only a deadline, as
  // wide as the others here, since a loaded machine may hold the event loop up.
  EXPECT_TRUE(waitUntil(
      [] {
        return holders().mask.value().rect == core::RectF{640, 360, 1280, 720};
      },
      10000))
      << "the default mask never arrived after the scopes showed";
  openDeckLinkDevice();
  const auto whole = litColumns(*nextImage(ids::lumaWaveform, slot(ids::lumaWaveform).image));
  EXPECT_LE(whole.first, 2);
  EXPECT_GE(whole.second, 577);

  pressOnWindow(Qt::Key_R);
  ASSERT_TRUE(waitUntil([] { return holders().mask.value().active; }));
  // The frames rendered after the mask reached the worker show only the middle third: frame
  // columns 640..1279 are waveform columns 193..386 of 580.
  ASSERT_TRUE(waitUntil(
      [] {
        const auto image = slot(ids::lumaWaveform).image;
        const auto lit = litColumns(*image);
        return lit.first > 150;
      },
      10000))
      << "the mask never narrowed the waveform";
  const auto masked = litColumns(*nextImage(ids::lumaWaveform, slot(ids::lumaWaveform).image));
  EXPECT_NEAR(masked.first, 193, 2);
  EXPECT_NEAR(masked.second, 386, 2);
  shoot(window_, QStringLiteral("end_to_end_mask.png"));
  pressOnWindow(Qt::Key_R);
  EXPECT_TRUE(waitUntil([] { return !holders().mask.value().active; }));
}

// F on the running program reaches the capture worker: the next pictures carry the
// focus-assist colour on the pattern's edges, and F again takes it away.
TEST_F(EndToEnd, FocusAssistTogglesReachTheRunningWorker) {
  openDeckLinkDevice();

  ASSERT_FALSE(holders().settings.value().peakingEnabled);
  EXPECT_EQ(peakingPixels(*nextImage(ids::picture, slot(ids::picture).image)), 0);

  pressOnWindow(Qt::Key_F);
  ASSERT_TRUE(waitUntil([] { return holders().settings.value().peakingEnabled; }));
  EXPECT_TRUE(waitUntil([] { return peakingPixels(*slot(ids::picture).image) > 1000; }, 10000))
      << "focus assist never showed in the picture";
  shoot(window_, QStringLiteral("end_to_end_focus_assist.png"));

  pressOnWindow(Qt::Key_F);
  ASSERT_TRUE(waitUntil([] { return !holders().settings.value().peakingEnabled; }));
  EXPECT_TRUE(waitUntil([] { return peakingPixels(*slot(ids::picture).image) == 0; }, 10000));
}

TEST_F(EndToEnd, FalseColourOnARunningSourceShowsTheChosenMap) {
  openDeckLinkDevice();
  pressOnWindow(Qt::Key_C);
  ASSERT_TRUE(waitUntil([] { return holders().viewOptions.value().falseColor; }));

  // The saved choice (the first preset, the default map) reached the renderer at start-up.
  const auto& defaultMap = imaging::defaultFalseColorStops();
  EXPECT_EQ(devices().falseColor().currentMap().value(), defaultMap);
  const auto [share, painted] =
      mapColourShare(*nextImage(ids::falseColor, slot(ids::falseColor).image), defaultMap);
  EXPECT_GT(painted, 1000) << "the false-colour image is empty";
  EXPECT_GT(share, 0.99);
  // The picture view shows that image.
  EXPECT_TRUE(waitUntil(
      [&] {
        return mapColourShare(screen_->pictureView()->grab().toImage(), defaultMap).first > 0.3;
      },
      10000));
  shoot(window_, QStringLiteral("end_to_end_false_colour.png"));

  // Another preset reaches the running renderer as soon as the settings choose it.
  const int previous = holders().settings.value().falseColorPresetIndex;
  holders().settings.update([](core::AppSettings next) {
    next.falseColorPresetIndex = 1;
    return next;
  });
  const auto& clipping = imaging::falseColorPreset(1).stops;
  EXPECT_TRUE(waitUntil(
      [&] {
        // Only what reaches 100 IRE is painted now, and only in red.
        const auto [clipShare, clipPainted] =
            mapColourShare(*nextImage(ids::falseColor, slot(ids::falseColor).image), clipping);
        return clipPainted < painted / 2 && (clipPainted == 0 || clipShare == 1.0);
      },
      10000));
  holders().settings.update([previous](core::AppSettings next) {
    next.falseColorPresetIndex = previous;
    return next;
  });
  pressOnWindow(Qt::Key_C);
}

// The largest difference of any channel between b and the inverse of a, over a grid of pixels
// on the bars and the ramp of the test pattern (the box that moves between them is left out).
int worstInverseError(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y : {5, 120, 240, 760, 900, 1070}) {
    for (int x = 5; x < a.width(); x += 89) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      worst =
          std::max({worst, std::abs(255 - qRed(p) - qRed(q)), std::abs(255 - qGreen(p) - qGreen(q)),
                    std::abs(255 - qBlue(p) - qBlue(q))});
    }
  }
  return worst;
}

TEST_F(EndToEnd, LKeySwitchesTheChosenLutInTheRenderer) {
  // An inverting 2-point LUT in the LUT folder, chosen in the settings.
  const std::filesystem::path file = core::lutsFolder() / "invert.cube";
  std::filesystem::create_directories(file.parent_path());
  {
    std::ofstream out(file);
    out << "TITLE \"Invert\"\nLUT_3D_SIZE 2\n";
    for (int b = 1; b >= 0; --b)
      for (int g = 1; g >= 0; --g)
        for (int r = 1; r >= 0; --r) out << r << ' ' << g << ' ' << b << '\n';
  }
  openDeckLinkDevice();
  ASSERT_FALSE(holders().settings.value().lutEnabled);
  holders().settings.update([&file](core::AppSettings next) {
    next.lutPath = file.string();
    next.lutIntensity = 1.0;
    return next;
  });
  ASSERT_TRUE(waitUntil([] { return logged("Updated the LUT."); }));
  const QImage plain = *nextImage(ids::picture, slot(ids::picture).image);

  pressOnWindow(Qt::Key_L);
  ASSERT_TRUE(waitUntil([] { return holders().settings.value().lutEnabled; }));
  EXPECT_TRUE(waitUntil(
      [&] {
        return worstInverseError(plain, *nextImage(ids::picture, slot(ids::picture).image)) <= 2;
      },
      10000))
      << "the LUT never showed in the picture";

  pressOnWindow(Qt::Key_L);
  ASSERT_TRUE(waitUntil([] { return !holders().settings.value().lutEnabled; }));
  EXPECT_TRUE(waitUntil(
      [&] {
        return nextImage(ids::picture, slot(ids::picture).image)->pixel(100, 100) ==
               plain.pixel(100, 100);
      },
      10000));
}

}  // namespace
}  // namespace nrv::ui
