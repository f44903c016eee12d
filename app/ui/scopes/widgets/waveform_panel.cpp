/*
 * Puts a header over a scope view and scales both from one logical layout. setModel shows the kind
 * in the selector and passes the whole model to the scope view, which holds the only copy; model()
 * reads it back from there. Clicks go out through the two handlers, and child geometry is
 * recomputed on each resize, not on a model change.
 */
#include "ui/scopes/widgets/waveform_panel.h"

#include "ui/controls/guarded_call.h"
#include "ui/scopes/model/content_fit.h"
#include "ui/scopes/model/scope_kinds.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/widgets/scope_header.h"
#include "ui/scopes/widgets/scope_kind_selector.h"
#include "ui/scopes/widgets/scope_options_button.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include <algorithm>
#include <cmath>

namespace nrv::ui {

namespace {

constexpr QSizeF kPanel(kWaveformCanvasWidth, kWaveformPanelHeight);
constexpr double kOptionsButtonSide = 20.0;
constexpr double kSelectorTextSize = 15.0;

}  // namespace

// The initialisation order follows the header: the options button has to exist before the header
// that takes it, and the header before the selector fetched from it.
WaveformPanel::WaveformPanel(int panelIndex, imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      panelIndex_(panelIndex),
      optionsButton_(new ScopeOptionsButton(static_cast<int>(kOptionsButtonSide))),
      header_(new ScopeHeader(waveformTypeLabels(), optionsButton_, this)),
      selector_(header_->selector()),
      scopeView_(new WaveformScopeView(registry, this)) {
  setObjectName(QStringLiteral("waveformPanel%1").arg(panelIndex));
  selector_->setOnChosen([this](int index) {
    callGuarded("the waveform kind selector", onKindChosen_,
                kindInOrder(waveformKindsInOrder, index));
  });
  connect(optionsButton_, &QAbstractButton::clicked, this, [this] {
    callGuarded("the waveform options button", onOptionsPressed_, *optionsButton_);
  });
  setModel({});
}

void WaveformPanel::setModel(const WaveformPanelModel& model) {
  selector_->showIndex(indexInOrder(waveformKindsInOrder, model.scale.kind));
  scopeView_->setModel(model);
}

const WaveformPanelModel& WaveformPanel::model() const { return scopeView_->model(); }

QTransform WaveformPanel::panelTransform() const { return fitContent(kPanel, QSizeF(size())); }

void WaveformPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeChildren();
}

void WaveformPanel::placeChildren() {
  const QTransform toPanel = panelTransform();
  // The fit keeps the aspect, so the horizontal factor serves for both directions. A slot of 900 x
  // 459 gives 1.5 for the 600 x 306 layout: the button side becomes 30, and the text size 22.5
  // rounds to 23.
  const double scale = toPanel.m11();
  header_->setGeometry(
      pixelAligned(toPanel.mapRect(QRectF(0, 0, kWaveformCanvasWidth, kWaveformHeaderHeight))));
  scopeView_->setGeometry(pixelAligned(toPanel.mapRect(
      QRectF(0, kWaveformHeaderHeight, kWaveformCanvasWidth, kWaveformCanvasHeight))));
  // Geometry alone does not cover these two: the button side and the text size are whole pixel
  // numbers set separately. The lower bound keeps the button at 1 pixel or more in a very small
  // slot.
  optionsButton_->setSide(std::max(1, static_cast<int>(std::lround(kOptionsButtonSide * scale))));
  selector_->setTextPixelSize(static_cast<int>(std::lround(kSelectorTextSize * scale)));
}

}  // namespace nrv::ui
