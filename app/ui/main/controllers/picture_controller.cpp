/*
 * Any change in the four watched state holders leads to showAll, which reads the current values
 * afresh and hands the whole set to the canvas, the mask overlay, the legend and the followed
 * chromaticity views. Two paths run the other way: a dragged split handle writes the view options,
 * and a new picture geometry writes the preview size. Because showAll takes no arguments, it can
 * be called at any time and in any order.
 */
#include "ui/main/controllers/picture_controller.h"

#include "ui/main/overlays/mask_overlay.h"
#include "ui/main/picture/chromaticity_view.h"
#include "ui/main/picture/false_colour_legend.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/picture_view.h"

#include <algorithm>

namespace nrv::ui {

PictureController::PictureController(const MainScreenContext& context, PictureView& picture,
                                     QObject* parent)
    : QObject(parent), context_(context), picture_(picture) {
  core::StateHolders& state = context_.state;
  subscriptions_.push_back(state.viewOptions.subscribe([this](const auto&) { showAll(); }));
  subscriptions_.push_back(state.mask.subscribe([this](const auto&) { showAll(); }));
  subscriptions_.push_back(state.uiState.subscribe([this](const auto&) { showAll(); }));
  subscriptions_.push_back(state.settings.subscribe([this](const auto&) { showAll(); }));
  connect(picture_.canvas(), &PictureCanvas::splitPositionChanged, this, [this](double position) {
    context_.state.viewOptions.update([position](core::ViewOptions next) {
      // Keeps the stored split a fraction of the picture: a drag reported as 1.2 is stored as 1.0,
      // and -0.1 as 0.0.
      next.splitPosition = std::clamp(position, 0.0, 1.0);
      return next;
    });
  });
  // The mask editor and the reference still's mask follow the picture's size.
  connect(picture_.canvas(), &PictureCanvas::pictureGeometryChanged, this,
          [this] { showPictureSize(); });
  showAll();
  showPictureSize();
}

void PictureController::showPictureSize() {
  const QSize size = picture_.canvas()->pictureSize();
  // The overlay learns the new size before it is published, so subscribers to the preview size run
  // with the overlay up to date.
  picture_.maskOverlay()->setViewSize(QSizeF(size));
  context_.state.previewSize.set(
      core::SizeF{static_cast<double>(size.width()), static_cast<double>(size.height())});
}

void PictureController::follow(ChromaticityView& chromaticity) {
  chromaticityViews_.push_back(&chromaticity);
  // The list does not own its views. Each one is taken out when it is destroyed, or showAll would
  // call through a dangling pointer.
  connect(&chromaticity, &QObject::destroyed, this,
          [this, view = &chromaticity] { std::erase(chromaticityViews_, view); });
  // Gives the newcomer the current options now instead of at the next state change.
  showAll();
}

void PictureController::showAll() {
  const core::UIState& ui = context_.state.uiState.value();
  const core::ViewOptions& options = context_.state.viewOptions.value();
  const core::AppSettings& settings = context_.state.settings.value();
  PictureCanvas& canvas = *picture_.canvas();
  canvas.setTexturesInitialized(ui.texturesInitialized);
  canvas.setViewOptions(options);
  canvas.setColorFilter(settings.colorFilterEnabled, settings.colorFilter);
  canvas.setMaskActive(context_.state.mask.value().active);
  picture_.maskOverlay()->setRect(context_.state.mask.value().rect);
  canvas.setShowColorPicker(ui.showColorPicker);
  picture_.setFalseColourShown(options.falseColor);
  picture_.legend()->setShowMarks(ui.showColorPicker);
  for (ChromaticityView* view : chromaticityViews_) {
    view->setTexturesInitialized(ui.texturesInitialized);
    view->setOverlayEnabled(options.overlayEnabled);
  }
}

}  // namespace nrv::ui
