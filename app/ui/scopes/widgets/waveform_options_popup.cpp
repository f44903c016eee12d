/*
 * Builds two check tiles above a row of two scale buttons and links them to the caller's handlers.
 * The buttons keep no checked state: the chosen one is told apart by its background alone, which
 * setValues sets. A click reports the scale type and changes no style, so the highlight moves with
 * the next setValues.
 */
#include "ui/scopes/widgets/waveform_options_popup.h"

#include "ui/controls/guarded_call.h"
#include "ui/scopes/widgets/check_tile.h"
#include "ui/theme/text_styles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace nrv::ui {

namespace {

constexpr QColor kChosenBackground{21, 101, 230};
constexpr QColor kOtherBackground{15, 29, 43};
constexpr int kButtonTextPixelSize = 15;

// The colour goes into the style sheet as its hex name; the chosen background 21, 101, 230 becomes
// #1565e6.
QString scaleButtonStyle(bool chosen) {
  return QStringLiteral(
             "QPushButton { background: %1; color: white; border: none; padding: 6px 0; }")
      .arg((chosen ? kChosenBackground : kOtherBackground).name());
}

}  // namespace

WaveformOptionsPopup::WaveformOptionsPopup(QWidget* parent)
    : PopupSurface(kWaveformPopupWidth, parent),
      labels_(new CheckTile(QStringLiteral("Labels"))),
      lines_(new CheckTile(QStringLiteral("Lines"))),
      percent_(new QPushButton(QStringLiteral("%"))),
      bits_(new QPushButton(QStringLiteral("8Bit"))) {
  setObjectName(QStringLiteral("waveformOptions"));
  rows()->addWidget(labels_);
  rows()->addWidget(lines_);
  auto* scaleRow = new QHBoxLayout;
  scaleRow->setContentsMargins(0, 0, 0, 0);
  scaleRow->setSpacing(0);
  // The pairs are added in this order, so percent stands left of bits; the equal stretch and zero
  // spacing make them share the row without a gap.
  for (auto [button, scaleType] : {std::pair{percent_, core::WFScaleTypes::percentage},
                                   std::pair{bits_, core::WFScaleTypes::bits}}) {
    button->setFont(textFont(TextStyle::small, kButtonTextPixelSize));
    button->setCursor(Qt::PointingHandCursor);
    scaleRow->addWidget(button, 1);
    // The scale type is captured by value for each button, while the handler is read through this
    // at the click, so it can be set or replaced after construction.
    connect(button, &QPushButton::clicked, this, [this, scaleType] {
      callGuarded("the waveform scale buttons", onScaleType_, scaleType);
    });
  }
  rows()->addLayout(scaleRow);
  // Default values give both buttons their style sheet from the start, with percent highlighted.
  setValues({});
}

void WaveformOptionsPopup::setValues(const WaveformOptionsValues& values) {
  labels_->setChecked(values.labelsEnabled);
  lines_->setChecked(values.linesEnabled);
  // Both buttons are restyled on each call, so the previously chosen one loses its highlight.
  percent_->setStyleSheet(scaleButtonStyle(values.scaleType == core::WFScaleTypes::percentage));
  bits_->setStyleSheet(scaleButtonStyle(values.scaleType == core::WFScaleTypes::bits));
}

void WaveformOptionsPopup::setOnLabelsChanged(std::function<void(std::optional<bool>)> handler) {
  labels_->setOnChanged(std::move(handler));
}

void WaveformOptionsPopup::setOnLinesChanged(std::function<void(std::optional<bool>)> handler) {
  lines_->setOnChanged(std::move(handler));
}

// Any type other than bits yields the percent button.
QPushButton* WaveformOptionsPopup::scaleButton(core::WFScaleTypes scaleType) const {
  return scaleType == core::WFScaleTypes::bits ? bits_ : percent_;
}

}  // namespace nrv::ui
