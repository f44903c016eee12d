// The square scope column on the real main screen: the kind selector and what it tells the
// capture workers, the vectorscope's zoom and colour standard, and its options pop-up.
#include "scope_panels_fixture.h"

#include "ui/controls/animated_reveal.h"
#include "ui/controls/panel_animation.h"
#include "ui/controls/value_slider.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/picture/chromaticity_view.h"
#include "ui/scopes/controllers/square_scope_controller.h"
#include "ui/scopes/widgets/anchored_popup.h"
#include "ui/scopes/widgets/check_tile.h"
#include "ui/scopes/widgets/diamond_panel.h"
#include "ui/scopes/widgets/scope_kind_selector.h"
#include "ui/scopes/widgets/scope_options_button.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/vectorscope_options_popup.h"
#include "ui/scopes/widgets/vectorscope_panel.h"

#include <QJsonArray>

namespace nrv::ui {
namespace {

using core::SquareScopeTypes;

class SquareScopeColumnTest : public testing::ScopePanelsFixture {
 protected:
  // Dereferences without a check, so it needs the column still in its slot: the controller gives
  // null once other content replaces it.
  SquareScopeColumn& column() { return *scopes().squareScope(); }
  VectorscopePanel& vectorscope() { return *column().vectorscope(); }

  // Moves the selector one entry down with a real key press, which needs the focus first. From the
  // initial vectorscope, one call gives chromaticity and a second gives the double diamond.
  void chooseNextKind() {
    ScopeKindSelector& selector = *column().selector();
    selector.setFocus();
    QTest::keyClick(&selector, Qt::Key_Down);
  }

  // Waits for the zoom and the options button's reveal together, since a settings change may start
  // either. The result is false if they do not come to rest in time, so callers assert it.
  bool settled() {
    return testing::waitUntil(
        [&] { return !vectorscope().isZooming() && !column().optionsReveal()->isAnimating(); });
  }
};

TEST_F(SquareScopeColumnTest, TheColumnFillsItsPlaceWithTheVectorscopeFirst) {
  EXPECT_EQ(screen_->workingLayout()->squareScope()->content(), &column());
  EXPECT_EQ(column().selector()->currentText(), QStringLiteral("UV Vectorscope"));
  QStringList items;
  for (int i = 0; i < column().selector()->count(); ++i) {
    items << column().selector()->itemText(i);
  }
  EXPECT_EQ(items, (QStringList{"UV Vectorscope", "CIE 1931 Chromaticity", "Double Diamond"}));
  EXPECT_EQ(column().currentPage(), &vectorscope());
  EXPECT_TRUE(column().optionsReveal()->isShown());
  EXPECT_EQ(column().optionsButton()->size(), QSize(25, 25));
}

TEST_F(SquareScopeColumnTest, ChoosingAKindShowsItAndSendsTheKindItself) {
  chooseNextKind();
  EXPECT_EQ(state_.settings.value().squareScopeType, SquareScopeTypes::chroma);
  EXPECT_EQ(column().currentPage(), column().chromaticity());
  // Nothing is sent while the screen is set up, so a single message here belongs to the key press.
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent().back(), input::CaptureControl(SquareScopeTypes::chroma)) << "a kind, not a set";
  ASSERT_TRUE(settled());
  // Visibility is asked relative to the column, so the answer does not depend on whether the
  // window itself is showing. It is read after the reveal has finished, because the button may
  // stay visible while it slides away.
  EXPECT_FALSE(column().optionsButton()->isVisibleTo(&column()))
      << "options only for the vectorscope";

  chooseNextKind();
  EXPECT_EQ(column().currentPage(), column().diamond());
  EXPECT_EQ(sent().back(), input::CaptureControl(SquareScopeTypes::diamond));
  // The double diamond is stored as 2. A missing key reads as 0, so it cannot pass for the saved
  // choice.
  savedSettingsWhere(
      [](const QJsonObject& saved) { return saved.value("squareScopeType").toInt() == 2; });
  QTest::qWait(kPanelAnimationMs + 100);  // the pages' cross-fade
  shoot(column(), QStringLiteral("scopes_square_diamond.png"));

  // An index of -1 means no entry, which the keyboard cannot produce, so the signal is emitted
  // directly. The choice falls back to the vectorscope and its options button returns.
  emit column().selector()->activated(-1);
  EXPECT_EQ(state_.settings.value().squareScopeType, SquareScopeTypes::vector) << "an empty choice";
  ASSERT_TRUE(settled());
  EXPECT_TRUE(column().optionsButton()->isVisibleTo(&column()));
}

TEST_F(SquareScopeColumnTest, TheZoomGrowsTheImageAboutTheCentre) {
  // The centre stays at 138, 138: at scale 5 the side is 256 * 5 = 1280, and 138 - 640 gives the
  // corner at -502.
  EXPECT_EQ(VectorscopePanel::imageRectFor(1.0), QRectF(10, 10, 256, 256));
  EXPECT_EQ(VectorscopePanel::imageRectFor(5.0), QRectF(-502, -502, 1280, 1280));
  EXPECT_EQ(vectorscope().imageRect(), QRectF(10, 10, 256, 256));

  setSettings([](core::AppSettings& s) { s.vScopeScale = 5.0; });
  // Must be read before anything waits, as the zoom would otherwise have ended.
  EXPECT_TRUE(vectorscope().isZooming()) << "the picture moves to its new size";
  ASSERT_TRUE(settled());
  EXPECT_EQ(vectorscope().imageRect(), QRectF(-502, -502, 1280, 1280));
  EXPECT_EQ(vectorscope().graticuleRedrawCount(), 1)
      << "the graticule stays at scale 1 and is not drawn again";

  // A stored scale the slider cannot give is kept within its range.
  setSettings([](core::AppSettings& s) { s.vScopeScale = -3.0; });
  ASSERT_TRUE(settled());
  // The setting of -3.0 is below the slider's minimum, so the panel shows 0.5.
  EXPECT_EQ(vectorscope().shownScale(), 0.5);
}

TEST_F(SquareScopeColumnTest, TheGraticuleFollowsTheColourStandard) {
  // With no frame size reported and no override set, the smallest class of picture applies, which
  // is BT.601.
  EXPECT_EQ(vectorscope().model().graticule.standard, core::YUVColorSpaces::bt601)
      << "no source yet";
  state_.sourceStats.update([](core::SourceStats s) {
    s.frameSize = {3840, 2160};
    return s;
  });
  EXPECT_EQ(vectorscope().model().graticule.standard, core::YUVColorSpaces::bt2020);
  // The frame size is still 3840 x 2160, so BT.709 can only come from the override. Both box
  // options are switched off in the same change and must reach the graticule with it.
  setSettings([](core::AppSettings& s) {
    s.colorSpaceOverride = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709;
    s.coloredVectorscopeBoxes = false;
    s.showSMPTEVectorscopeBoxes = false;
  });
  EXPECT_EQ(vectorscope().model().graticule,
            (VectorscopeGraticuleOptions{core::YUVColorSpaces::bt709, false, false}));
  shoot(column(), QStringLiteral("scopes_vectorscope_white_boxes.png"));
}

TEST_F(SquareScopeColumnTest, TheOptionsPopUpEditsTheVectorscopeSettings) {
  ScopeOptionsButton& button = *column().optionsButton();
  QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
  AnchoredPopup* popup = scopes().squareScopeController().openPopup();
  ASSERT_NE(popup, nullptr);
  // The cast is unchecked and relies on this controller's pop-up holding the vectorscope options;
  // the null check above has to come first.
  auto& options = *static_cast<VectorscopeOptionsPopup*>(popup->content());
  EXPECT_EQ(options.width(), 255);
  // The pop-up's top right corner meets the button's bottom left corner; 25 is the button's
  // height.
  EXPECT_EQ(options.mapTo(&window_, QPoint(options.width(), 0)),
            button.mapTo(&window_, QPoint(0, 25)));

  QTest::mouseClick(options.colouredBoxesTile(), Qt::LeftButton);
  EXPECT_FALSE(state_.settings.value().coloredVectorscopeBoxes);
  EXPECT_FALSE(options.colouredBoxesTile()->isChecked());
  QTest::mouseClick(options.smpteBoxesTile(), Qt::LeftButton);
  EXPECT_FALSE(state_.settings.value().showSMPTEVectorscopeBoxes);

  ValueSlider& slider = *options.scaleSlider();
  EXPECT_EQ(slider.minimum(), 0.5);
  EXPECT_EQ(slider.maximum(), 5.0);
  // 18 divisions over 0.5 to 5.0 make steps of 4.5 / 18 = 0.25, so one key press to the right
  // takes the scale from 1.0 to 1.25.
  EXPECT_EQ(slider.divisions(), 18);
  slider.setFocus();
  QTest::keyClick(&slider, Qt::Key_Right);
  EXPECT_EQ(state_.settings.value().vScopeScale, 1.25);
  EXPECT_EQ(slider.label(), QStringLiteral("Scale 1.25"));
  // The double click has to hit the thumb, which has moved to 1.25, so its position is worked out
  // from the slider's current value.
  QTest::mouseDClick(&slider, Qt::LeftButton, {}, slider.thumbCentre(slider.value()).toPoint());
  EXPECT_EQ(state_.settings.value().vScopeScale, 1.0) << "the reset gesture";
  EXPECT_EQ(slider.label(), QStringLiteral("Scale 1.0"));
  // The same pop-up must survive its own edits: a settings change may update it but not close or
  // rebuild it.
  EXPECT_EQ(scopes().squareScopeController().openPopup(), popup);
  // Boxes and zoom only affect how the panel draws, so the capture workers hear nothing.
  EXPECT_TRUE(sent().empty());
  // Waits for the fade-in, so that the screenshot shows the pop-up fully opaque.
  ASSERT_TRUE(testing::waitUntil([&] { return popup->opacity() == 1.0; }));
  shoot(window_, QStringLiteral("scopes_vectorscope_options.png"));

  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(scopes().squareScopeController().openPopup(), nullptr);
}

}  // namespace
}  // namespace nrv::ui
