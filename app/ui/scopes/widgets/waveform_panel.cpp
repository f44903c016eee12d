#include "ui/scopes/widgets/waveform_panel.h"

#include "ui/controls/guarded_call.h"
#include "ui/scopes/model/content_fit.h"
#include "ui/scopes/model/scope_kinds.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/widgets/scope_kind_selector.h"
#include "ui/scopes/widgets/scope_options_button.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace nrv::ui {

namespace {

constexpr QSizeF kPanel(kWaveformCanvasWidth, kWaveformPanelHeight);
constexpr double kOptionsButtonSide = 20.0;
constexpr double kSelectorTextSize = 15.0;

QStringList waveformLabels() {
  QStringList labels;
  for (core::ScopeTypes kind : waveformKindsInOrder) {
    labels.append(waveformTypeLabel(kind));
  }
  return labels;
}

int selectorIndexOf(core::ScopeTypes kind) {
  const auto* found = std::find(waveformKindsInOrder.begin(), waveformKindsInOrder.end(), kind);
  return found == waveformKindsInOrder.end() ? -1 : static_cast<int>(found - waveformKindsInOrder.begin());
}

}  // namespace

WaveformPanel::WaveformPanel(int panelIndex, imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      panelIndex_(panelIndex),
      header_(new QWidget(this)),
      selector_(new ScopeKindSelector(waveformLabels())),
      optionsButton_(new ScopeOptionsButton(static_cast<int>(kOptionsButtonSide))),
      scopeView_(new WaveformScopeView(registry, this)) {
  setObjectName(QStringLiteral("waveformPanel%1").arg(panelIndex));
  // A flexible space each side of the selector, the options button at the right end of the second.
  auto* row = new QHBoxLayout(header_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  row->addWidget(selector_);
  auto* end = new QHBoxLayout;
  end->addStretch(1);
  end->addWidget(optionsButton_, 0, Qt::AlignVCenter);
  row->addLayout(end, 1);

  selector_->setOnChosen([this](int index) {
    const bool listed = index >= 0 && index < static_cast<int>(waveformKindsInOrder.size());
    callGuarded("the waveform kind selector", onKindChosen_,
                listed ? std::optional(waveformKindsInOrder[static_cast<std::size_t>(index)]) : std::nullopt);
  });
  connect(optionsButton_, &QAbstractButton::clicked, this,
          [this] { callGuarded("the waveform options button", onOptionsPressed_, *optionsButton_); });
  setModel({});
}

void WaveformPanel::setModel(const WaveformPanelModel& model) {
  selector_->showIndex(selectorIndexOf(model.scale.kind));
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
  const double scale = toPanel.m11();
  header_->setGeometry(pixelAligned(toPanel.mapRect(QRectF(0, 0, kWaveformCanvasWidth, kWaveformHeaderHeight))));
  scopeView_->setGeometry(pixelAligned(
      toPanel.mapRect(QRectF(0, kWaveformHeaderHeight, kWaveformCanvasWidth, kWaveformCanvasHeight))));
  optionsButton_->setSide(std::max(1, static_cast<int>(std::lround(kOptionsButtonSide * scale))));
  selector_->setTextPixelSize(static_cast<int>(std::lround(kSelectorTextSize * scale)));
}

}  // namespace nrv::ui
