// The two side-panel menus on state holders of their own (config.json in a temporary folder),
// driven as a user drives them: each control's effect on the settings, on the messages for the
// capture workers, on the audio output and on the log service; the matrix cells' commits and
// focus; the LUT list following the LUT folder; and a burst of slider moves on disk.
#include "ui/controls/tests/wait_until.h"
#include "ui/controls/value_slider.h"
#include "ui/menus/colour_filter_menu.h"
#include "ui/menus/colour_filter_presets.h"
#include "ui/menus/matrix_editor.h"
#include "ui/menus/menu_widgets.h"
#include "ui/menus/settings_menu.h"

#include "core/log/log_service.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_json.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "imaging/lut/user_file_lists.h"
#include "input/audio/audio_output_service.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

namespace nrv::ui {
namespace {

namespace fs = std::filesystem;
using core::AppSettings;
using testing::waitUntil;

void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Presses the slider's thumb, drags it over each value in turn and lets go.
void drag(ValueSlider& slider, const std::vector<double>& values) {
  sendMouse(slider, QEvent::MouseButtonPress, slider.thumbCentre(slider.value()), Qt::LeftButton);
  for (double value : values)
    sendMouse(slider, QEvent::MouseMove, slider.thumbCentre(value), Qt::LeftButton);
  sendMouse(slider, QEvent::MouseButtonRelease, slider.thumbCentre(values.back()), Qt::NoButton);
}

void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5)); }

bool logged(const std::string& text) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

class MenusTest : public ::testing::Test {
 protected:
  MenusTest()
      : state_([this] { return std::optional<QString>(dir_.path()); }),
        files_(state_.settings, fs::path(dir_.path().toStdString()) / "luts",
               fs::path(dir_.path().toStdString()) / "colormaps") {
    state_.settings.setPeakingUpdateSender(
        [this](const core::PeakingUpdate& update) { sent_.push_back(update); });
    state_.audioDevices.set({{{"Card A", 0, "ALSA", 2},
                              {"Card B", 1, "ALSA", 2},
                              {"system", 2, "JACK Audio Connection Kit", 2}},
                             {"ALSA", "JACK Audio Connection Kit"},
                             core::AudioOutputDevice{"Card A", 0, "ALSA", 2},
                             std::string("ALSA")});
    settings_ = new SettingsMenu(
        SettingsMenuServices{
            .state = state_,
            .sendToCaptureWorkers = [this](const input::CaptureControl& m) { sent_.push_back(m); },
            .selectAudioOutput =
                [this](const core::AudioOutputDevice& device) {
                  chosenDevices_.push_back(device);
                  return true;
                },
            .setAudioOutput = [this](bool play) { playing_.push_back(play); },
            .openShortcutOverview = [this] { ++overviewsOpened_; }},
        files_);
    filter_ = new ColourFilterMenu(state_, files_);
    for (QWidget* panel : {static_cast<QWidget*>(settings_), static_cast<QWidget*>(filter_)}) {
      panel->resize(panel == settings_ ? 250 : 350, 1200);
      panel->show();
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(filter_));
  }
  ~MenusTest() override {
    delete settings_;
    delete filter_;
  }

  const AppSettings& settings() const { return state_.settings.value(); }
  fs::path lutFolder() const { return fs::path(dir_.path().toStdString()) / "luts"; }

  nrv::testing::TempHome home_;
  QTemporaryDir dir_;
  core::StateHolders state_;
  imaging::UserFileLists files_;
  std::vector<std::variant<input::CaptureControl, core::PeakingUpdate>> sent_;
  std::vector<core::AudioOutputDevice> chosenDevices_;
  std::vector<bool> playing_;
  int overviewsOpened_ = 0;
  SettingsMenu* settings_;
  ColourFilterMenu* filter_;
};

core::PeakingUpdate peaking(std::function<void(core::PeakingUpdate&)> set) {
  core::PeakingUpdate update;
  set(update);
  return update;
}

// Each control of the settings menu, used once: what it stores and what it sends.
TEST_F(MenusTest, EachSettingsControlStoresItsValueAndReachesWhereItActs) {
  using Sent = std::variant<input::CaptureControl, core::PeakingUpdate>;
  struct Case {
    const char* control;
    std::function<void()> use;
    std::function<bool(const AppSettings&)> stored;
    std::function<std::vector<Sent>()> sent;  // asked after the use: a slider snaps its value
  };
  const auto nothing = [] { return std::vector<Sent>{}; };
  const auto choose = [](MenuDropdown* dropdown, int position) {
    emit dropdown->activated(position);
  };
  const std::vector<Case> cases{
      {"zebra slider", [&] { drag(*settings_->zebraSlider(), {0.55}); },
       [](const AppSettings& s) { return std::abs(s.zebraThreshold - 0.55) < 1e-9; },
       [&]() -> std::vector<Sent> {
         return {input::CaptureControl(input::ZebraChange{false, settings().zebraThreshold})};
       }},
      {"colour space", [&] { choose(settings_->colorSpaceDropdown(), 2); },
       [](const AppSettings& s) {
         return s.colorSpaceOverride == core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709;
       },
       [] {
         return std::vector<Sent>{
             input::CaptureControl(core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709)};
       }},
      {"edge detection", [&] { choose(settings_->edgeDropdown(), 1); },
       [](const AppSettings& s) {
         return s.edgeDetectionMethod ==
                core::nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian;
       },
       [] {
         return std::vector<Sent>{peaking([](auto& u) {
           u.edgeDetectionMethod =
               core::nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian;
         })};
       }},
      {"peaking threshold", [&] { drag(*settings_->peakingThresholdSlider(), {0.5}); },
       [](const AppSettings& s) { return s.peakingThreshold == 0.5; },
       [] { return std::vector<Sent>{peaking([](auto& u) { u.threshold = 0.5; })}; }},
      {"peaking gain", [&] { drag(*settings_->peakingGainSlider(), {6.0}); },
       [](const AppSettings& s) { return s.peakingGain == 6.0; },
       [] { return std::vector<Sent>{peaking([](auto& u) { u.gain = 6.0; })}; }},
      {"meters", [&] { click(*settings_->metersSwitch()); },
       [](const AppSettings& s) { return s.audioLevelEnabled; }, nothing},
      {"output", [&] { click(*settings_->outputSwitch()); },
       [](const AppSettings& s) { return s.audioOutputEnabled; }, nothing},
      {"logging", [&] { click(*settings_->loggingSwitch()); },
       [](const AppSettings& s) { return !s.enableLogging; }, nothing},
      {"file mode", [&] { click(*settings_->fileButton()); },
       [](const AppSettings& s) { return !s.falseColorFromPreset; }, nothing},
      {"preset mode", [&] { click(*settings_->presetButton()); },
       [](const AppSettings& s) { return s.falseColorFromPreset; }, nothing},
      {"preset", [&] { choose(settings_->presetDropdown(), 2); },
       [](const AppSettings& s) { return s.falseColorPresetIndex == 2; }, nothing},
  };
  for (const Case& c : cases) {
    sent_.clear();
    c.use();
    EXPECT_TRUE(c.stored(settings())) << c.control << ": " << core::toText(settings());
    EXPECT_EQ(sent_, c.sent()) << c.control;
  }
  EXPECT_EQ(playing_, std::vector<bool>{true}) << "the output switch reaches the playing side";
  EXPECT_EQ(core::logService().fileLogging(), core::FileLogging::off);
  EXPECT_EQ(settings_->zebraSlider()->label(), "55%");
  EXPECT_EQ(settings_->peakingGainSlider()->label(), "Peaking Gain 6.000");
  // Everything reached config.json.
  ASSERT_TRUE(state_.settings.waitForSaves());
  EXPECT_EQ(core::readSettingsFileIfValid(core::settingsFilePath(dir_.path())), settings());
}

TEST_F(MenusTest, ResetGesturesPutTheDefaultsBack) {
  struct Case {
    ValueSlider* slider;
    std::function<double()> stored;
    double expected;
  };
  const std::vector<Case> cases{
      {settings_->zebraSlider(), [&] { return settings().zebraThreshold; }, 0.8},
      {settings_->peakingThresholdSlider(), [&] { return settings().peakingThreshold; }, 0.4},
      {settings_->peakingGainSlider(), [&] { return settings().peakingGain; }, 4.0},
      {filter_->intensitySlider(), [&] { return settings().lutIntensity; }, 1.0},
  };
  for (const Case& c : cases) {
    drag(*c.slider, {c.slider->minimum()});
    ASSERT_EQ(c.stored(), c.slider->minimum());
    QTest::mouseDClick(c.slider, Qt::LeftButton, {}, c.slider->thumbCentre(0.0).toPoint());
    EXPECT_DOUBLE_EQ(c.stored(), c.expected);
  }
}

TEST_F(MenusTest, ZebraLabelsTruncateTowardZero) {
  const std::vector<std::pair<double, const char*>> cases{
      {0.55, "55%"}, {0.35, "35%"}, {-0.05, "0%"}, {1.1, "110%"}, {0.8, "80%"}};
  for (const auto& [value, label] : cases) EXPECT_EQ(zebraLabel(value), label) << value;
}

TEST_F(MenusTest, TheAudioDropdownsListTheChosenApiAndSelectADeviceOfIt) {
  MenuDropdown& apis = *settings_->audioApiDropdown();
  MenuDropdown& devices = *settings_->audioDeviceDropdown();
  ASSERT_EQ(apis.count(), 2);
  EXPECT_EQ(apis.currentIndex(), 0);
  ASSERT_EQ(devices.count(), 2);
  EXPECT_EQ(devices.itemText(1), "Card B");
  emit devices.activated(1);
  ASSERT_EQ(chosenDevices_.size(), 1u);
  EXPECT_EQ(chosenDevices_[0].name, "Card B");

  emit apis.activated(1);  // only selects the API: nothing is saved or played
  EXPECT_EQ(state_.audioDevices.value().selectedHostApi, "JACK Audio Connection Kit");
  ASSERT_EQ(devices.count(), 1);
  EXPECT_EQ(devices.itemText(0), "system");
  EXPECT_EQ(devices.currentIndex(), -1) << "the selected device is not of this API";
  EXPECT_EQ(chosenDevices_.size(), 1u);
}

// The audio output service refuses a device its list no longer holds: an error line, and the
// running device (and the saved one) stay.
TEST_F(MenusTest, ADeviceGoneSinceTheListWasBuiltIsAnErrorAndKeepsTheRunningDevice) {
  input::AudioOutputService audio(state_);
  std::vector<int> changes;
  audio.setDeviceChangeListener([&](int index) { changes.push_back(index); });
  const core::AudioDeviceState before = state_.audioDevices.value();
  EXPECT_FALSE(audio.selectAudioOutput({"Card C", 7, "ALSA", 2}));
  EXPECT_FALSE(audio.selectAudioOutput({"Card A (renamed)", 0, "ALSA", 2}));
  EXPECT_TRUE(logged("Audio device with index 7 not found!"));
  EXPECT_EQ(state_.audioDevices.value(), before);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(settings().audioDeviceName, "");

  EXPECT_TRUE(audio.selectAudioOutput({"Card B", 1, "ALSA", 2}));
  EXPECT_EQ(state_.audioDevices.value().selectedDevice->name, "Card B");
  EXPECT_EQ(settings().audioDeviceName, "Card B");
  EXPECT_EQ(settings().audioAPIName, "ALSA");
  EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(MenusTest, TheShortcutsEntryOpensTheOverviewOnlyWhenItIsClosed) {
  click(*settings_->shortcutsEntry());
  EXPECT_EQ(overviewsOpened_, 1);
  state_.uiState.update([](core::UIState next) {
    next.showKeyboardShortcuts = true;
    return next;
  });
  click(*settings_->shortcutsEntry());
  EXPECT_EQ(overviewsOpened_, 1);
}

// A dragged slider saves through the settings worker, latest wins: after a hundred moves the
// file is one valid config.json that holds the last value.
TEST_F(MenusTest, AHundredSliderMovesLeaveOneValidFileWithTheLastValue) {
  ValueSlider& slider = *filter_->intensitySlider();
  std::vector<double> values;
  for (int i = 0; i < 100; ++i) values.push_back((i % 40) / 40.0);
  values.back() = 0.325;
  drag(slider, values);
  EXPECT_DOUBLE_EQ(settings().lutIntensity, 0.325);
  ASSERT_TRUE(state_.settings.waitForSaves());
  const QString path = core::settingsFilePath(dir_.path());
  const std::optional<AppSettings> onDisk = core::readSettingsFileIfValid(path);
  ASSERT_TRUE(onDisk) << "config.json is not a valid settings file";
  EXPECT_DOUBLE_EQ(onDisk->lutIntensity, 0.325);
  const QStringList left = QDir(dir_.path()).entryList(QDir::Files);
  EXPECT_EQ(left, QStringList{"config.json"}) << "no temporary file is left behind";
}

// The peaking colour dialog stores every pick at once, through the latest-wins saver: after a
// drag through a hundred colours the file holds the last one, and the workers heard each.
TEST_F(MenusTest, TheColourDialogStoresEachPickAndTheFileEndsWithTheLast) {
  QTest::mouseClick(settings_->peakingColourRow(), Qt::LeftButton);
  QDialog* dialog = settings_->peakingColourDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Select Focus Peaking Color");
  auto* picker = dialog->findChild<QColorDialog*>();
  ASSERT_NE(picker, nullptr);
  sent_.clear();
  for (int i = 1; i <= 100; ++i) picker->setCurrentColor(QColor(i, 255 - i, 2 * i, 255));
  EXPECT_EQ(settings().peakingColor, (core::RgbaBytes{100, 155, 200, 255}));
  EXPECT_EQ(sent_.size(), 100u);
  const auto* last = std::get_if<core::PeakingUpdate>(&sent_.back());
  ASSERT_NE(last, nullptr);
  ASSERT_TRUE(last->color);
  EXPECT_NEAR(last->color->red, 100 / 255.0, 1e-6);
  ASSERT_TRUE(state_.settings.waitForSaves());
  const auto onDisk = core::readSettingsFileIfValid(core::settingsFilePath(dir_.path()));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->peakingColor, (core::RgbaBytes{100, 155, 200, 255}));

  auto* close = dialog->findChild<QPushButton*>(QStringLiteral("closeButton"));
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_TRUE(waitUntil([&] { return settings_->peakingColourDialog() == nullptr; }));
}

TEST_F(MenusTest, APresetFillsTheMatrixAndACellEditClearsItButKeepsTheOtherCells) {
  const auto& presets = colourFilterPresets();
  const int sepia = 12;
  ASSERT_EQ(presets[sepia].name, "Sepia");
  emit filter_->presetDropdown()->activated(sepia);
  EXPECT_EQ(settings().colorFilter, presets[sepia].matrix);
  EXPECT_EQ(filter_->selectedPreset(), sepia);
  EXPECT_EQ(filter_->matrix()->cell(0)->text(), "0.393");

  MatrixCell& cell = *filter_->matrix()->cell(1);
  cell.setFocus();
  cell.selectAll();
  QTest::keyClicks(&cell, "0.5");
  QTest::keyClick(&cell, Qt::Key_Return);
  core::ColorMatrix expected = presets[sepia].matrix;
  expected[1] = 0.5;
  EXPECT_EQ(settings().colorFilter, expected);
  EXPECT_FALSE(filter_->selectedPreset());
  EXPECT_EQ(filter_->presetDropdown()->currentIndex(), -1);
  EXPECT_TRUE(filter_->matrix()->cell(2)->hasFocus()) << "Enter moves to the next cell";
  EXPECT_EQ(cell.text(), "0.500");
}

TEST_F(MenusTest, CellsCommitOnFocusOutRefuseBadTextAndWrapAround) {
  MatrixEditor& matrix = *filter_->matrix();
  MatrixCell& offset = *matrix.cell(19);
  offset.setFocus();
  offset.selectAll();
  QTest::keyClicks(&offset, "300");
  EXPECT_EQ(offset.text(), "255");
  QTest::keyClick(&offset, Qt::Key_Tab);
  EXPECT_EQ(settings().colorFilter[19], 255.0);
  EXPECT_TRUE(matrix.cell(0)->hasFocus()) << "Tab in the last cell goes to the first";
  QTest::keyClick(matrix.cell(0), Qt::Key_Backtab);
  EXPECT_TRUE(matrix.cell(19)->hasFocus()) << "Shift+Tab in the first cell goes to the last";

  MatrixCell& cell = *matrix.cell(6);
  cell.setFocus();
  cell.selectAll();
  QTest::keyClicks(&cell, "abc");
  EXPECT_EQ(cell.text(), "1.000") << "text that is no number is refused";
  cell.selectAll();
  QTest::keyClicks(&cell, "inf");
  EXPECT_EQ(cell.text(), "1.000") << "an infinity is refused";
  cell.selectAll();
  QTest::keyClicks(&cell, "2.25");
  // A change made elsewhere while the cell is edited does not overwrite it.
  state_.settings.update([](AppSettings next) {
    next.colorFilter[0] = 0.75;
    return next;
  });
  EXPECT_EQ(cell.text(), "2.25");
  EXPECT_EQ(matrix.cell(0)->text(), "0.750");
  matrix.cell(7)->setFocus();  // focus leaves: the edit is committed
  EXPECT_EQ(settings().colorFilter[6], 2.25);
  EXPECT_EQ(settings().colorFilter[0], 0.75);
  EXPECT_EQ(cell.text(), "2.250");
}

TEST_F(MenusTest, TheFilterAndLutControlsStoreTheirSettings) {
  click(*filter_->filterSwitch());
  EXPECT_TRUE(settings().colorFilterEnabled);
  click(*filter_->lutSwitch());
  EXPECT_TRUE(settings().lutEnabled);
  drag(*filter_->intensitySlider(), {0.5});
  EXPECT_EQ(settings().lutIntensity, 0.5);
  EXPECT_EQ(filter_->intensitySlider()->label(), "Intensity 0.5");
}

// The LUT list follows the folder: files copied in or deleted by hand show up or go, and a
// listing that lacks the chosen LUT clears lutPath.
TEST_F(MenusTest, TheLutDropdownFollowsTheLutFolder) {
  MenuDropdown& luts = *filter_->lutDropdown();
  ASSERT_TRUE(waitUntil([&] { return files_.luts().files().value().listed; }));
  EXPECT_TRUE(fs::is_directory(lutFolder())) << "the folder is made";
  EXPECT_EQ(luts.count(), 0);
  std::ofstream(lutFolder() / "Warm.cube") << "LUT_3D_SIZE 2\n";
  std::ofstream(lutFolder() / "cool.cube") << "LUT_3D_SIZE 2\n";
  ASSERT_TRUE(waitUntil([&] { return luts.count() == 2; }, 5000));
  EXPECT_EQ(luts.itemText(0), "cool");
  EXPECT_EQ(luts.itemText(1), "Warm");

  emit luts.activated(1);
  EXPECT_EQ(settings().lutPath, (lutFolder() / "Warm.cube").string());
  EXPECT_EQ(luts.currentIndex(), 1);

  fs::remove(lutFolder() / "Warm.cube");
  ASSERT_TRUE(waitUntil([&] { return luts.count() == 1; }, 5000));
  EXPECT_EQ(settings().lutPath, std::nullopt) << "the chosen LUT is gone from the folder";
  EXPECT_EQ(luts.currentIndex(), -1);
}

}  // namespace
}  // namespace nrv::ui
