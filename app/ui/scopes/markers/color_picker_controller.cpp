/*
 * Wires the marker state to the widgets that show or edit it. Keys, pointer moves and the help
 * panel's buttons become updates of the state holders, and a change of the marker data comes back
 * through showMarkers to the picture layer, the help and the legend. The waveform and vectorscope
 * painters are installed here but get their markers from the model of the panel they draw on. The
 * layer, help and legend sit in guarded pointers because other widgets hold them and may destroy
 * them first.
 */
#include "ui/scopes/markers/color_picker_controller.h"

#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/picture/false_colour_legend.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/picture_view.h"
#include "ui/scopes/controllers/scopes_controller.h"
#include "ui/scopes/markers/color_picker_help.h"
#include "ui/scopes/markers/marker_painters.h"
#include "ui/scopes/markers/picture_markers_layer.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/vectorscope_panel.h"
#include "ui/scopes/widgets/waveform_panel.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include "imaging/textures/texture_ids.h"

#include <QPainter>

namespace nrv::ui {

namespace ids = imaging::texture_ids;

ColorPickerController::ColorPickerController(const MainScreenContext& context,
                                             WorkingLayout& layout, PictureView& picture,
                                             ScopesController& scopes)
    : context_(context),
      readPixel_(context.readPixel),
      layer_(new PictureMarkersLayer),
      help_(new ColorPickerHelp),
      legend_(picture.legend()) {
  // The lambdas below capture this reference. It names the holders themselves and not the
  // constructor's frame, so it stays valid after the return for as long as the holders live.
  core::StateHolders& state = context_.state;
  picture.canvas()->setMarkersLayer(layer_);
  layout.sidePanels()->setPanelContent(SidePanel::colourPickerHelp, help_);

  // All waveform panels and the square scope must still exist at this point, since the painters
  // are set on them directly.
  for (std::size_t i = 0; i < core::waveformPanelCount; ++i) {
    scopes.waveformPanel(static_cast<int>(i))->scopeView()->setMarkerLayer(paintWaveformMarkers);
  }
  scopes.squareScope()->vectorscope()->setMarkerLayer(paintVectorscopeMarkers);
  // The painter arrives in the coordinates of the widget, while paintLegendMarkers counts from the
  // legend's own corner, hence the shift. The markers are read from the state at each paint, not
  // copied.
  legend_->setMarksPainter([&state](QPainter& painter, const QRectF& legend) {
    painter.translate(legend.topLeft());
    paintLegendMarkers(painter, legend.size(), state.colorPicker.value());
  });

  help_->setRemoveAction([&state](int number) {
    state.colorPicker.update(
        [number](const core::ColorPickerData& present) { return withoutMarker(present, number); });
  });
  help_->setCloseAction([&state] {
    state.uiState.update([](core::UIState next) {
      next.showColorPicker = false;
      return next;
    });
  });
  connect(layer_, &PictureMarkersLayer::keyPressed, this, [&state](int key, const QString& text) {
    state.colorPicker.update(
        [&](const core::ColorPickerData& present) { return afterKeyPress(present, key, text); });
  });
  connect(layer_, &PictureMarkersLayer::keyReleased, this, [&state] {
    state.colorPicker.update(
        [](const core::ColorPickerData& present) { return afterKeyRelease(present); });
  });
  connect(layer_, &PictureMarkersLayer::pointerMoved, this,
          [this](core::PointF relative) { placeAt(relative); });

  // Updates made by the callbacks above arrive here as well, so none of them has to refresh a
  // widget itself.
  subscriptions_.push_back(state.colorPicker.subscribe([this](const auto&) { showMarkers(); }));
  showMarkers();
}

ColorPickerController::~ColorPickerController() {
  // The legend comes from the picture and may outlive this controller, so the painter is taken off
  // it again. If the legend went first, the pointer is null and there is nothing to undo.
  if (legend_) {
    legend_->setMarksPainter({});
  }
}

PictureMarkersLayer* ColorPickerController::markersLayer() const { return layer_; }

ColorPickerHelp* ColorPickerController::help() const { return help_; }

QSize ColorPickerController::textureSize(int slot) const {
  const auto* holder = context_.textures.find(slot);
  // Without a holder for the slot the result is a default QSize, which is invalid (-1 x -1), not 0
  // x 0.
  return holder == nullptr ? QSize() : QSize(holder->value().width, holder->value().height);
}

void ColorPickerController::placeAt(core::PointF relative) {
  core::StateHolders& state = context_.state;
  // With no marker selected a pointer move ends here, before the texture lookups and without an
  // update of the holder.
  if (!state.colorPicker.value().selectedMarkerIndex) {
    return;
  }
  const MarkerPictures pictures{state.viewOptions.value(), textureSize(ids::picture),
                                textureSize(ids::pictureReference), readPixel_};
  state.colorPicker.update([&](const core::ColorPickerData& present) {
    return afterPointerAt(present, relative, pictures);
  });
}

void ColorPickerController::showMarkers() {
  const core::ColorPickerData& data = context_.state.colorPicker.value();
  if (layer_) {
    layer_->setData(data);
  }
  if (help_) {
    help_->setData(data);
  }
  if (legend_) {
    // The legend is given no data: a repaint is enough, because its marks painter reads the state
    // when it runs.
    legend_->update();
  }
}

}  // namespace nrv::ui
