/*
 * Lays out two check tiles with a labelled zoom slider between them and links them to the caller's
 * handlers. Values come in through setValues and user changes go out through the handlers; the
 * popup stores no copy of the values itself, they live in the controls.
 */
#include "ui/scopes/widgets/vectorscope_options_popup.h"

#include "ui/controls/guarded_call.h"
#include "ui/controls/value_slider.h"
#include "ui/scopes/widgets/check_tile.h"
#include "ui/theme/theme_colors.h"

#include "core/settings/record_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {

VectorscopeOptionsPopup::VectorscopeOptionsPopup(QWidget* parent)
    : PopupSurface(kVectorscopePopupWidth, parent),
      colouredBoxes_(new CheckTile(QStringLiteral("Colored Boxes"))),
      scale_(new ValueSlider(colors::primary)),
      smpteBoxes_(new CheckTile(QStringLiteral("Show SMPTE Boxes"))) {
  setObjectName(QStringLiteral("vectorscopeOptions"));
  // The range is set before the setValues call at the end of the constructor, which gives the
  // slider its first value.
  scale_->setRange(kVectorscopeMinimumScale, kVectorscopeMaximumScale, kVectorscopeScaleDivisions);
  auto* scaleRow = new QHBoxLayout;
  scaleRow->setContentsMargins(12, 0, 8, 0);
  auto* scaleText = new QLabel(QStringLiteral("Scale"));
  scaleText->setStyleSheet(QStringLiteral("color: white;"));
  scaleRow->addWidget(scaleText);
  scaleRow->addWidget(scale_, 1);
  rows()->addWidget(colouredBoxes_);
  rows()->addLayout(scaleRow);
  rows()->addWidget(smpteBoxes_);
  setValues({});
}

void VectorscopeOptionsPopup::setValues(const VectorscopeOptionsValues& values) {
  colouredBoxes_->setChecked(values.colouredBoxes);
  smpteBoxes_->setChecked(values.showSmpteBoxes);
  scale_->setValue(values.scale);
  // The text is built from the value read back from the slider, so it has to follow setValue; it
  // then names what the slider holds, not the raw input.
  scale_->setLabel(QStringLiteral("Scale ") +
                   QString::fromStdString(core::formatDouble(scale_->value())));
}

void VectorscopeOptionsPopup::setOnColouredBoxesChanged(
    std::function<void(std::optional<bool>)> handler) {
  colouredBoxes_->setOnChanged(std::move(handler));
}

void VectorscopeOptionsPopup::setOnShowSmpteBoxesChanged(
    std::function<void(std::optional<bool>)> handler) {
  smpteBoxes_->setOnChanged(std::move(handler));
}

void VectorscopeOptionsPopup::setOnScaleChanged(std::function<void(double)> handler) {
  scale_->setOnChanged(handler);
  // One handler serves both events. It is copied into the change callback first and moved only
  // here; in the other order the change callback would receive a moved-from function.
  scale_->setOnReset([handler = std::move(handler)] {
    callGuarded("the vectorscope scale", handler, kVectorscopeDefaultScale);
  });
}

}  // namespace nrv::ui
