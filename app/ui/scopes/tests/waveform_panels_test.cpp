// The three waveform panels on the real main screen: what they show, the kind selector, the
// options pop-up and what reaches the settings file and the capture workers.
#include "scope_panels_fixture.h"

#include "ui/main/layout/panel_slot.h"
#include "ui/scopes/controllers/scope_settings_actions.h"
#include "ui/scopes/controllers/waveform_panels_controller.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/widgets/anchored_popup.h"
#include "ui/scopes/widgets/check_tile.h"
#include "ui/scopes/widgets/scope_kind_selector.h"
#include "ui/scopes/widgets/scope_options_button.h"
#include "ui/scopes/widgets/waveform_options_popup.h"
#include "ui/scopes/widgets/waveform_panel.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include "imaging/textures/texture_ids.h"

#include <QJsonArray>
#include <QPushButton>

namespace nrv::ui {
namespace {

namespace ids = imaging::texture_ids;
using core::ScopeTypes;
using core::WFScaleTypes;

class WaveformPanelsTest : public testing::ScopePanelsFixture {
 protected:
  // The index runs from 0 to 2, left to right in the layout's order. The controller's pointer is
  // dereferenced unchecked, so the panel must still be in its slot.
  WaveformPanel& panel(int index) { return *scopes().waveformPanel(index); }

  // A 580 x 256 scope image in the slot, all one colour.
  void publishScope(int slot, QColor colour) {
    auto image = std::make_shared<QImage>(580, 256, QImage::Format_RGBA8888);
    image->fill(colour);
    // A slot is registered only on its first use, so a test can publish frame after frame to the
    // same one.
    if (!textures_.contains(slot)) {
      textures_.add(slot, {});
    }
    textures_.publish(slot, {slot, 580, 256, image});
  }

  // Opens the pop-up as a user would, by clicking the button, then returns what the controller
  // holds as open. That can be null, so callers check it before use.
  AnchoredPopup* openOptions(int panelIndex) {
    ScopeOptionsButton& button = *panel(panelIndex).optionsButton();
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    return scopes().waveformPanels().openPopup();
  }

  static void click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
  }
};

TEST_F(WaveformPanelsTest, PanelsFillTheirPlacesAtOneUnitAPixel) {
  // The kinds a fresh set of settings gives to the three panels.
  const QString expected[] = {QStringLiteral("Luminance Waveform"), QStringLiteral("RGB Waveform"),
                              QStringLiteral("RGB Parade")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(screen_->workingLayout()->scopePanel(i)->content(), &panel(i));
    EXPECT_EQ(panel(i).size(), QSize(600, 306));
    EXPECT_EQ(panel(i).selector()->currentText(), expected[i]);
    WaveformScopeView& view = *panel(i).scopeView();
    // The header takes the top 30 units and leaves 306 - 30 = 276 for the view.
    EXPECT_EQ(view.geometry(), QRect(0, 30, 600, 276));
    // At 600 x 276 the canvas needs neither scaling nor shifting, so canvas units are pixels. The
    // pixel positions sampled in other tests rest on this.
    EXPECT_EQ(view.canvasTransform(), QTransform());
  }
  QStringList items;
  for (int i = 0; i < panel(0).selector()->count(); ++i) {
    items << panel(0).selector()->itemText(i);
  }
  EXPECT_EQ(items, (QStringList{"Luminance Waveform", "RGB Waveform", "RGB Parade", "YUV Parade",
                                "Black Level"}));
  EXPECT_EQ(panel(0).optionsButton()->size(), QSize(20, 20));
  EXPECT_GT(panel(0).optionsButton()->mapTo(&panel(0), QPoint(0, 0)).x(), 500)
      << "at the header's right end";
}

TEST_F(WaveformPanelsTest, ChoosingAKindSavesTheLayoutAndTellsTheWorkers) {
  ScopeKindSelector& selector = *panel(0).selector();
  selector.setFocus();
  QTest::keyClick(&selector, Qt::Key_Down);
  EXPECT_EQ(state_.settings.value().scopeLayout[0], ScopeTypes::rgbOverlayed);
  EXPECT_EQ(selector.currentText(), QStringLiteral("RGB Waveform"));
  // The layout is stored as numbers, one for each panel. Only the first has changed, from
  // luminance (0) to RGB waveform (1); the others keep 1 and 2.
  const auto layoutSaved = [](const QJsonObject& saved) {
    return saved.value("scopeLayout").toArray() == QJsonArray{1, 1, 2};
  };
  savedSettingsWhere(layoutSaved);
  ASSERT_EQ(sent().size(), 1u);
  // The workers get the set of kinds in use and not the layout, so the two panels that now show
  // the RGB waveform count once.
  EXPECT_EQ(sent().back(), input::CaptureControl(input::ScopeKindSet{ScopeTypes::rgbOverlayed,
                                                                     ScopeTypes::rgbParade}));

  // The kind already shown: saved again and sent again.
  ASSERT_TRUE(removeSavedSettings());
  emit selector.activated(selector.currentIndex());
  // The file was deleted just before, so it can hold the layout only if choosing the same kind
  // wrote it again. Without the deletion the earlier save would satisfy this check.
  savedSettingsWhere(layoutSaved);
  EXPECT_EQ(sent().size(), 2u);

  // An empty choice counts as the luminance waveform.
  emit selector.activated(-1);
  EXPECT_EQ(state_.settings.value().scopeLayout[0], ScopeTypes::luma);
  // Panel 0 differs from panel 1 again, so the set grows back to three kinds.
  EXPECT_EQ(sent().back(), input::CaptureControl(input::ScopeKindSet{
                               ScopeTypes::luma, ScopeTypes::rgbOverlayed, ScopeTypes::rgbParade}));
}

TEST_F(WaveformPanelsTest, EachPanelShowsTheTexturesOfItsKindOnceTheyAreRegistered) {
  // Both textures are published before the initialised flag is set, which shows that the flag, and
  // not only a registered slot, decides whether a panel shows one.
  publishScope(ids::lumaWaveform, Qt::green);
  publishScope(ids::yuvParade, Qt::blue);
  EXPECT_EQ(panel(0).scopeView()->textureSlotShown(), -1) << "before the textures are initialised";
  setUi([](core::UIState& ui) { ui.texturesInitialized = true; });
  EXPECT_EQ(panel(0).scopeView()->textureSlotShown(), ids::lumaWaveform);
  EXPECT_EQ(panel(1).scopeView()->textureSlotShown(), -1)
      << "RGB waveform slot not registered here";
  // The parade's texture is already registered, so changing the kind alone must switch the slot,
  // with no new frame.
  setSettings([](core::AppSettings& s) { s.scopeLayout[0] = ScopeTypes::yuvParade; });
  EXPECT_EQ(panel(0).scopeView()->textureSlotShown(), ids::yuvParade);
  const QImage shot = shoot(panel(0), QStringLiteral("scopes_waveform_yuv_parade_texture.png"));
  // The 30 skips the header. Point 300, 150 of the view lies well inside the scope image, which
  // spans 22 to 602 across and 10 to 266 down.
  EXPECT_EQ(shot.pixelColor(300, 30 + 150), QColor(Qt::blue))
      << "the texture fills the scope image";
}

// Counts redraws of the scale, which is kept between paints and must be drawn anew only when its
// options or its size change.
TEST_F(WaveformPanelsTest, TheScaleIsDrawnOnceAndNotForEveryFrame) {
  setUi([](core::UIState& ui) { ui.texturesInitialized = true; });
  WaveformScopeView& view = *panel(0).scopeView();
  for (int frame = 0; frame < 5; ++frame) {
    // Each frame has another shade of red, from 0 to 160 in steps of 40, so the picture really
    // changes while the scale does not.
    publishScope(ids::lumaWaveform, QColor(frame * 40, 0, 0));
    // repaint() paints before it returns, so the counter can be read at once; update() would leave
    // the paint to the event loop and could merge several into one.
    view.repaint();
  }
  EXPECT_EQ(view.scaleRedrawCount(), 1);
  // Index 0 stands for the luminance kind, which panel 0 shows by default.
  setSettings([](core::AppSettings& s) { s.scaleTypes[0] = WFScaleTypes::bits; });
  view.repaint();
  EXPECT_EQ(view.scaleRedrawCount(), 2) << "new options";
  // Each panel is a third of the body's width, so 1500 gives 500 in place of 600.
  window_.resize(windowForBody({1500, 1000}));
  ASSERT_TRUE(testing::waitUntil([&] { return view.width() == 500; }));
  view.repaint();
  EXPECT_EQ(view.scaleRedrawCount(), 3) << "new size";
}

TEST_F(WaveformPanelsTest, LabelsOffCentresTheScopeImage) {
  // Reads the view's model on every call, so the same lambda gives the rectangle before and after
  // the labels are switched off.
  const auto textureInView = [&] {
    WaveformScopeView& view = *panel(0).scopeView();
    return view.canvasTransform().mapRect(waveformTextureRect(view.model().scale.labelsEnabled));
  };
  EXPECT_EQ(textureInView(), QRectF(22, 10, 580, 256));
  // Sampled while the labels are still on, to be compared at the end. Column 16 lies between 10
  // and 22: left of the scope image with labels, inside it without them.
  const QColor labelColumnWithLabels =
      shoot(panel(0), QStringLiteral("scopes_waveform_labels_on.png")).pixelColor(16, 150);
  setSettings([](core::AppSettings& s) { s.scaleEnabled[0] = false; });
  // Without labels the margins are equal: 10 + 580 + 10 = 600 across and 10 + 256 + 10 = 276 down.
  EXPECT_EQ(textureInView(), QRectF(10, 10, 580, 256));
  const QImage shot = shoot(panel(0), QStringLiteral("scopes_waveform_labels_off.png"));
  EXPECT_EQ(shot.pixelColor(16, 150), QColor(Qt::black)) << "the black box starts at 10";
  EXPECT_NE(labelColumnWithLabels, QColor(Qt::black));
}

TEST_F(WaveformPanelsTest, TheOptionsPopUpOpensBesideItsButtonAndFadesIn) {
  AnchoredPopup* popup = openOptions(0);
  ASSERT_NE(popup, nullptr);
  QWidget& content = *popup->content();
  EXPECT_EQ(content.width(), 150);
  const QPoint buttonBottomLeft = panel(0).optionsButton()->mapTo(&window_, QPoint(0, 20));
  // The content's top right corner touches the button's bottom left corner, so the pop-up opens
  // below and to the left of the button.
  EXPECT_EQ(content.mapTo(&window_, QPoint(content.width(), 0)), buttonBottomLeft);
  // Has to be read before any waiting, while the fade has only begun.
  EXPECT_LT(popup->opacity(), 1.0);
  EXPECT_TRUE(testing::waitUntil([&] { return popup->opacity() == 1.0; }, 1000));
  shoot(window_, QStringLiteral("scopes_waveform_options.png"));

  // A click outside the pop-up closes it.
  QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(5, 5));
  // The click went to the AnchoredPopup itself, near its corner and away from the content, so the
  // pop-up's own area reaches beyond the options it shows.
  EXPECT_TRUE(testing::waitUntil([&] { return scopes().waveformPanels().openPopup() == nullptr; }));
}

TEST_F(WaveformPanelsTest, ThePopUpEditsItsKindForEveryPanelThatShowsIt) {
  // Panels 0 and 2 now share the luminance kind while panel 1 keeps the RGB waveform, which gives
  // both a panel that must follow the edits and one that must not.
  setSettings([](core::AppSettings& s) { s.scopeLayout[2] = ScopeTypes::luma; });
  AnchoredPopup* popup = openOptions(0);
  ASSERT_NE(popup, nullptr);
  // The cast is unchecked and holds only because this controller's pop-ups carry waveform options.
  auto& options = *static_cast<WaveformOptionsPopup*>(popup->content());
  // The scale settings are indexed by kind and not by panel, which is why one edit reaches every
  // panel that shows the kind.
  const std::size_t luma = core::enumIndex(ScopeTypes::luma);

  click(*options.labelsTile());
  EXPECT_FALSE(state_.settings.value().scaleEnabled[luma]);
  EXPECT_FALSE(options.labelsTile()->isChecked()) << "the pop-up follows the settings";
  EXPECT_FALSE(panel(2).model().scale.labelsEnabled) << "the other luminance panel changes too";
  EXPECT_TRUE(panel(1).model().scale.labelsEnabled);
  click(*options.linesTile());
  EXPECT_FALSE(state_.settings.value().linesEnabled[luma]);
  click(*options.scaleButton(WFScaleTypes::bits));
  EXPECT_EQ(state_.settings.value().scaleTypes[luma], WFScaleTypes::bits);
  // The style sheet's colour is the only sign here of which button is selected: the chosen scale
  // has the bright blue, the other the dark one.
  EXPECT_TRUE(
      options.scaleButton(WFScaleTypes::bits)->styleSheet().contains(QStringLiteral("#1565e6")));
  EXPECT_TRUE(options.scaleButton(WFScaleTypes::percentage)
                  ->styleSheet()
                  .contains(QStringLiteral("#0f1d2b")));
  EXPECT_EQ(scopes().waveformPanels().openPopup(), popup) << "the pop-up stays open";

  // All three edits must be in the file at the same time. Index 0 is the luminance kind and 1 is
  // the bits scale. A missing array yields an undefined value, which does not equal false, so an
  // incomplete file does not pass.
  savedSettingsWhere([](const QJsonObject& saved) {
    return saved.value("scaleEnabled").toArray().at(0) == false &&
           saved.value("linesEnabled").toArray().at(0) == false &&
           saved.value("scaleTypes").toArray().at(0) == 1;
  });
  EXPECT_TRUE(sent().empty()) << "options do not concern the capture workers";

  // An undecided value toggles what is stored.
  scopes().actions().setScaleEnabled(ScopeTypes::luma, std::nullopt);
  // The click above had stored false, so the toggle gives true.
  EXPECT_TRUE(state_.settings.value().scaleEnabled[luma]);
  // This change did not come from the pop-up, yet its open tile has to follow it.
  EXPECT_TRUE(options.labelsTile()->isChecked());
}

}  // namespace
}  // namespace nrv::ui
