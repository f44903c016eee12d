// What the scopes controller wires beyond the panels: the false-colour legend's scale and bands,
// and panels that the layout gives up for other content.
#include "scope_panels_fixture.h"

#include "ui/controls/animated_reveal.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/picture/false_colour_legend.h"
#include "ui/main/picture/picture_view.h"
#include "ui/scopes/painters/false_color_legend_painter.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/waveform_panel.h"

namespace nrv::ui {
namespace {

using ScopesControllerTest = testing::ScopePanelsFixture;

TEST_F(ScopesControllerTest, TheFalseColourLegendShowsTheMapsBandsAndTheScale) {
  state_.viewOptions.update([](core::ViewOptions options) {
    options.falseColor = true;
    return options;
  });
  // The legend's height and pixels are read below, so its reveal has to finish first; a half-open
  // legend could put the levels on other rows.
  ASSERT_TRUE(
      testing::waitUntil([&] { return !screen_->pictureView()->legendReveal()->isAnimating(); }));
  FalseColourLegend& legend = *screen_->pictureView()->legend();
  // One stop at level 100 in opaque red, so a sample at 105 falls in its band and one at 50 does
  // not.
  scopes().setFalseColorStops({{100, 255, 0, 0, 255}});
  const QImage shot = shoot(legend, QStringLiteral("scopes_false_colour_legend.png"));
  const double height = legend.height();
  const auto at = [&](double ire) {
    // Three quarters of the width lies in the right half, clear of the scale's ticks, so the
    // sample meets only a band.
    return shot.pixelColor(kFalseColourLegendWidth * 3 / 4,
                           static_cast<int>(FalseColorLegendPainter::levelY(ire, height)));
  };
  EXPECT_EQ(at(105), QColor(255, 0, 0)) << "the band above the stop";
  EXPECT_NE(at(50), QColor(255, 0, 0));
  // The scale's ticks in the left half.
  const int tickX = kFalseColourLegendWidth / 2 - 5;
  const int y50 = static_cast<int>(FalseColorLegendPainter::levelY(50, height));
  // The level's position is cut down to a whole row, so the tick may show on that row or the one
  // above; the brighter of the two counts.
  EXPECT_GT(std::max(qGray(shot.pixel(tickX, y50)), qGray(shot.pixel(tickX, y50 - 1))), 150);
}

TEST_F(ScopesControllerTest, PanelsGivenUpByTheLayoutAreLeftAlone) {
  // Other content takes the places of the middle waveform panel and the square scope, after which
  // the controller must report null for both.
  screen_->workingLayout()->scopePanel(1)->setContent(new QWidget);
  screen_->workingLayout()->squareScope()->setContent(new QWidget);
  EXPECT_EQ(scopes().waveformPanel(1), nullptr);
  EXPECT_EQ(scopes().squareScope(), nullptr);
  // The change names a kind for the two lost panels too, so the controller has to pass over them
  // and still update panel 0.
  setSettings([](core::AppSettings& s) {
    s.scopeLayout = {core::ScopeTypes::yuvParade, core::ScopeTypes::yuvParade,
                     core::ScopeTypes::yuvParade};
    s.squareScopeType = core::SquareScopeTypes::diamond;
  });
  setUi([](core::UIState& ui) { ui.texturesInitialized = true; });
  EXPECT_EQ(scopes().waveformPanel(0)->model().scale.kind, core::ScopeTypes::yuvParade);
}

}  // namespace
}  // namespace nrv::ui
