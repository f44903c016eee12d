// The colour picker on the main screen: the help panel lists the markers as they are placed and
// removes them, its close control hides the picker, and typing in a text field places nothing.
#include "scope_panels_fixture.h"

#include "ui/controls/animated_reveal.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/scopes/markers/color_picker_controller.h"
#include "ui/scopes/markers/color_picker_help.h"
#include "ui/scopes/markers/picture_markers_layer.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace nrv::ui {
namespace {

using testing::waitUntil;

class ColorPickerTest : public testing::ScopePanelsFixture {
 protected:
  // The base SetUp comes first because it provides the screen. The fake reader then stands in for
  // a renderer: red is 7 everywhere, green and blue follow the pixel's coordinates.
  void SetUp() override {
    ScopePanelsFixture::SetUp();
    screen_->colorPicker().setPixelReader([](int x, int y, bool) {
      return core::PixelColor{
          7,  static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 255, 16, 128,
          240};
    });
    setUi([](core::UIState& ui) { ui.showColorPicker = true; });
  }

  ColorPickerHelp& help() { return *screen_->colorPicker().help(); }
  PictureMarkersLayer& layer() { return *screen_->colorPicker().markersLayer(); }

  // Places or moves a marker as a user would: the key goes to the window, the pointer to the
  // layer. The first move stops a pixel away, so the second is a real change of position even if
  // the pointer was already at `at`.
  void hold(Qt::Key key, QPoint at) {
    QTest::keyPress(window_.windowHandle(), key);
    QTest::mouseMove(&layer(), at + QPoint(1, 1));
    QTest::mouseMove(&layer(), at);
    QTest::keyRelease(window_.windowHandle(), key);
    QCoreApplication::processEvents();
  }

  // The rows' object names in the order findChildren returns them, which the tests take as the
  // order of the list.
  std::vector<QString> rowNames() {
    std::vector<QString> names;
    for (QWidget* row : help().findChildren<QWidget*>(QRegularExpression("^markerRow"))) {
      names.push_back(row->objectName());
    }
    return names;
  }
};

TEST_F(ColorPickerTest, TheHelpListsTheMarkersInTheOrderTheyWerePlaced) {
  SidePanelColumn& panels = *screen_->workingLayout()->sidePanels();
  ASSERT_TRUE(waitUntil([&] { return panels.isPanelShown(SidePanel::colourPickerHelp); }));
  ASSERT_TRUE(waitUntil([&] { return layer().isVisible(); }));
  hold(Qt::Key_5, {40, 40});
  hold(Qt::Key_2, {80, 20});
  // The second hold of 5 moves that marker; its row must stay ahead of 2 and not be added again.
  hold(Qt::Key_5, {60, 60});
  EXPECT_EQ(rowNames(), (std::vector<QString>{"markerRow5", "markerRow2"}));
  const auto* values = help().findChild<QWidget*>("markerRow5")->findChild<QLabel*>("markerValues");
  ASSERT_NE(values, nullptr);
  // The reader's red of 7, padded to three digits and enclosed by the tags of the label's rich
  // text.
  EXPECT_TRUE(values->text().contains(">007<")) << values->text().toStdString();
  shoot(window_, QStringLiteral("markers_help.png"));

  QTest::mouseClick(help().findChild<QToolButton*>("removeMarker5"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return rowNames() == std::vector<QString>{"markerRow2"}; }));
  EXPECT_EQ(core::findMarker(state_.colorPicker.value(), 5), nullptr);

  QTest::mouseClick(help().findChild<QToolButton*>("closeColorPickerHelp"), Qt::LeftButton);
  // The flag must fall with the click itself, while the layer is given time to disappear.
  EXPECT_FALSE(state_.uiState.value().showColorPicker);
  ASSERT_TRUE(waitUntil([&] { return !layer().isVisible(); }));
  EXPECT_NE(core::findMarker(state_.colorPicker.value(), 2), nullptr)
      << "hiding the picker keeps the markers";
}

TEST_F(ColorPickerTest, TypingInATextFieldPlacesNoMarker) {
  ASSERT_TRUE(waitUntil([&] { return layer().isVisible(); }));
  auto* field = new QLineEdit(screen_->workingLayout());
  field->show();
  field->setFocus();
  // Without this wait the key could arrive before the field has the focus, and the test would not
  // be about typing.
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
  hold(Qt::Key_4, {30, 30});
  EXPECT_TRUE(state_.colorPicker.value().markers.empty());
  delete field;
}

}  // namespace
}  // namespace nrv::ui
