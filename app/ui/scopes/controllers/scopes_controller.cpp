/*
 * Builds the waveform panels, the square scope and the audio meter, puts them in their layout
 * slots and gives two sub-controllers the shared settings actions. It also paints the scale of the
 * picture's false-colour legend from stops it keeps itself, which a watched map can replace.
 */
#include "ui/scopes/controllers/scopes_controller.h"

#include "ui/main/controllers/picture_controller.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/picture/false_colour_legend.h"
#include "ui/main/picture/picture_view.h"
#include "ui/scopes/controllers/scope_settings_actions.h"
#include "ui/scopes/controllers/square_scope_controller.h"
#include "ui/scopes/controllers/waveform_panels_controller.h"
#include "ui/scopes/painters/false_color_legend_painter.h"
#include "ui/scopes/widgets/audio_level_meter.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/waveform_panel.h"

#include <QPainter>

namespace nrv::ui {

ScopesController::ScopesController(const MainScreenContext& context, WorkingLayout& layout,
                                   PictureView& picture, PictureController& pictureController,
                                   ScopeControlSender sender)
    : actions_(std::make_unique<ScopeSettingsActions>(context.state.settings, std::move(sender))),
      squareScope_(new SquareScopeColumn(context.textures)),
      legend_(picture.legend()) {
  std::array<WaveformPanel*, core::waveformPanelCount> panels{};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i] = new WaveformPanel(static_cast<int>(i), context.textures);
    waveformPanels_[i] = panels[i];
    layout.scopePanel(static_cast<int>(i))->setContent(panels[i]);
  }
  layout.squareScope()->setContent(squareScope_);
  layout.audioMeter()->setContent(new AudioLevelMeter(context.state.audioLevels));
  pictureController.follow(*squareScope_->chromaticity());
  // Reads falseColorStops_ at each paint, so new stops need only a repaint. The translation moves
  // the origin to the strip's corner, because the painter is given only a size.
  legend_->setScalePainter([this](QPainter& painter, const QRectF& strip) {
    painter.translate(strip.topLeft());
    FalseColorLegendPainter(falseColorStops_).paint(painter, strip.size());
  });
  // Both controllers are handed *actions_, so it must be made before them.
  waveformController_ =
      std::make_unique<WaveformPanelsController>(context.state, *actions_, panels);
  squareController_ =
      std::make_unique<SquareScopeController>(context.state, *actions_, *squareScope_);
}

ScopesController::~ScopesController() {
  // The legend comes from the picture view and may outlive this object; its painter captures
  // `this` and has to be removed.
  if (legend_) {
    legend_->setScalePainter({});
  }
}

WaveformPanel* ScopesController::waveformPanel(int panelIndex) const {
  // at throws std::out_of_range for a bad index; a negative one becomes a huge unsigned number and
  // is caught too.
  return waveformPanels_.at(static_cast<std::size_t>(panelIndex));
}

SquareScopeColumn* ScopesController::squareScope() const { return squareScope_; }

void ScopesController::setFalseColorStops(std::vector<FalseColorStop> stops) {
  falseColorStops_ = std::move(stops);
  if (legend_) {
    legend_->update();
  }
}

void ScopesController::followFalseColorMap(
    const core::Observable<std::vector<FalseColorStop>>& currentMap) {
  // Applies the present map at once, so the legend does not wait for the next change.
  setFalseColorStops(currentMap.value());
  falseColorMapWatch_ = currentMap.subscribe(
      [this](const std::vector<FalseColorStop>& stops) { setFalseColorStops(stops); });
}

}  // namespace nrv::ui
