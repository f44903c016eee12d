// The program's own window, as the program builds it (its services, start-up steps, main screen
// and toolbar), on a simulated DeckLink device: M shows the device's facts and its frames'
// figures, P opens the colour picker, and a marker placed on the picture takes the colour of the
// frame shown.
#include "ui/controls/tests/wait_until.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen.h"
#include "ui/metadata/source_info_panel.h"
#include "ui/scopes/markers/color_picker_controller.h"
#include "ui/scopes/markers/picture_markers_layer.h"

#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "core/window/main_window.h"
#include "imaging/textures/texture_ids.h"
#include "input/api/api_server.h"
#include "input/decklink/decklink_service.h"
#include "input/sources/source_control.h"
#include "program/device_services.h"
#include "program/program_window.h"
#include "program/startup_steps.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nrv::program {
namespace {

using ui::testing::waitUntil;
namespace ids = imaging::texture_ids;

// Assembles the program's services and window inside the test process and drives them with key
// presses and mouse moves while a simulated DeckLink device delivers frames. SetUp returns once
// start-up has reached the main state, and TearDown stops the sources before the window goes.
// Results are read from the shared state holders, the texture slots and the widgets, mostly after
// polling with waitUntil, since they do not follow at once from the call or key that causes them.
class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shown_ = std::make_unique<ProgramWindow>(
        *qApp, core::logService(), holders_, devices_, *api_,
        [this](std::function<void()> done) { devices_.sources().stopAllSources(std::move(done)); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown_->window()));
    // Start-up goes on after the window is exposed; on a timeout the status text tells which step
    // it had reached.
    ASSERT_TRUE(
        waitUntil([&] { return holders_.uiState.value().appState == core::AppState::main; }, 60000))
        << holders_.uiState.value().statusText;
  }

  void TearDown() override {
    // Stopping reports its end through the callback, so the flag is awaited before the window is
    // destroyed.
    bool stopped = false;
    devices_.sources().stopAllSources([&] { stopped = true; });
    EXPECT_TRUE(waitUntil([&] { return stopped; }, 10000));
    shown_.reset();
    // Lets pending saves finish while the holders and the temporary home still exist.
    holders_.settings.waitForSaves();
  }

  const imaging::TextureSlot& slot(int id) { return devices_.textures().find(id)->value(); }

  void openDeckLinkDevice(const std::string& name) {
    std::optional<std::int64_t> id;
    // Polls because the device may not be listed yet; the name is only used to find the persistent
    // id that the open request takes.
    ASSERT_TRUE(waitUntil([&] {
      for (const input::DeckLinkSource& source : devices_.deckLink().sources()) {
        if (source.device.name == name) id = source.device.persistentId;
      }
      return id.has_value();
    }));
    devices_.sources().openSource(input::OpenSourceRequest{.deckLinkPersistentId = id});
    // The width is checked along with the image, so a picture of another size does not count as
    // this device's first frame.
    ASSERT_TRUE(waitUntil(
        [&] { return slot(ids::picture).width == 1920 && slot(ids::picture).image; }, 20000));
  }

  void press(Qt::Key key) {
    core::MainWindow& window = shown_->window();
    if (QApplication::activeWindow() != &window) window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key);
  }

  // The panel names its value labels by row, so the row at index 4 is read from "value4". A
  // missing row or label gives nullopt, which equals no text: a comparison fails, or a wait goes
  // on polling.
  std::optional<QString> valueOf(ui::SourceInfoPanel& panel, const std::string& label) {
    const auto& rows = panel.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].label != label) continue;
      const auto* cell = panel.findChild<QLabel*>(QStringLiteral("value%1").arg(i));
      return cell != nullptr ? std::optional(cell->text()) : std::nullopt;
    }
    return std::nullopt;
  }

  // Declared first so that the home is set up before the services and outlives them. Members are
  // destroyed in reverse order, and each one below uses those above it.
  nrv::testing::TempHome home_;
  core::StateHolders holders_;
  DeviceServices devices_{holders_};
  std::unique_ptr<input::ApiServer> api_ = createApiServer(holders_, devices_, "127.0.0.1", 0);
  std::unique_ptr<ProgramWindow> shown_;
};

TEST_F(ProgramWindowTest, TheMetadataPanelShowsTheOpenDevicesFactsAndTheMarkersItsFrames) {
  ui::SidePanelColumn& panels = *shown_->screen().workingLayout()->sidePanels();
  auto* info = panels.findChild<ui::SourceInfoPanel*>();
  ASSERT_NE(info, nullptr) << "the metadata panel holds the source information";

  openDeckLinkDevice("DeckLink Sim HD (1)");
  press(Qt::Key_M);
  ASSERT_TRUE(waitUntil([&] { return panels.isPanelShown(ui::SidePanel::metadata); }));
  ASSERT_TRUE(waitUntil([&] { return valueOf(*info, "Resolution") == "w: 1920 h: 1080"; }));
  EXPECT_EQ(valueOf(*info, "Source Type"), "DeckLink");
  EXPECT_EQ(valueOf(*info, "Source Name"), "DeckLink Sim HD (1)");
  EXPECT_EQ(valueOf(*info, "Supports Capture"), "yes");
  // 1920 and 1080 divided by their common factor 120.
  EXPECT_EQ(valueOf(*info, "Fractional Aspect Ratio"), "16:9");
  EXPECT_TRUE(valueOf(*info, "Pixel Format")) << "the device's frames name their format";
  press(Qt::Key_M);

  press(Qt::Key_P);
  ASSERT_TRUE(waitUntil([&] { return panels.isPanelShown(ui::SidePanel::colourPickerHelp); }));
  ui::PictureMarkersLayer& layer = *shown_->screen().colorPicker().markersLayer();
  // The marker position below is computed from the layer's size, so the layer has to be on screen
  // first.
  ASSERT_TRUE(waitUntil([&] { return layer.isVisible(); }));
  QWindow* window = shown_->window().windowHandle();
  // Multiplying before dividing matters in integers: a width of 1000 gives 300, while 3 / 10 alone
  // would be 0.
  const QPoint at(layer.width() * 3 / 10, layer.height() / 2);
  // The key stays down during the mouse moves, and its digit is the number under which the marker
  // is looked up afterwards.
  QTest::keyPress(window, Qt::Key_3);
  // Starts one pixel off, so that the next move is a real change of position.
  QTest::mouseMove(&layer, at + QPoint(1, 0));
  QTest::mouseMove(&layer, at);
  QTest::keyRelease(window, Qt::Key_3);
  const core::ColorPickerMarkerData* placed = core::findMarker(holders_.colorPicker.value(), 3);
  ASSERT_NE(placed, nullptr);

  // Each frame's result brings the marker's sample with the picture it was read from: within
  // one turn of the event loop the two agree.
  const std::shared_ptr<const QImage> before = slot(ids::picture).image;
  ASSERT_TRUE(waitUntil([&] { return slot(ids::picture).image != before; }, 10000));
  const core::PixelColor sample = core::findMarker(holders_.colorPicker.value(), 3)->data;
  const QImage& picture = *slot(ids::picture).image;
  // Positions are fractions of the picture: 0.25 across 1920 pixels is column 480, and 0.5 down
  // 1080 is row 540.
  const QColor shown = picture.pixelColor(static_cast<int>(placed->pos.x * picture.width()),
                                          static_cast<int>(placed->pos.y * picture.height()));
  EXPECT_EQ(sample.r, shown.red());
  EXPECT_EQ(sample.g, shown.green());
  EXPECT_EQ(sample.b, shown.blue());
  QCoreApplication::processEvents();
  QDir().mkpath(QStringLiteral("screenshots"));
  EXPECT_TRUE(
      shown_->window().grab().toImage().save(QStringLiteral("screenshots/program_markers.png")));
}

}  // namespace
}  // namespace nrv::program
