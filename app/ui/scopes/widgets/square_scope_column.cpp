/*
 * Shows one of the square scopes under a header and hands the user's clicks to handlers. setModel
 * drives the display: the kind picks the selector entry, the page and whether the options button
 * is revealed, and parts of the model go on to the child widgets. The selector's callback here
 * only reports the choice, so the page changes once a model with the new kind comes in through
 * setModel.
 */
#include "ui/scopes/widgets/square_scope_column.h"

#include "ui/controls/animated_reveal.h"
#include "ui/controls/cross_fade_stack.h"
#include "ui/controls/guarded_call.h"
#include "ui/main/picture/chromaticity_view.h"
#include "ui/scopes/model/scope_kinds.h"
#include "ui/scopes/model/vectorscope_colour_standard.h"
#include "ui/scopes/painters/chromaticity_diagram_painter.h"
#include "ui/scopes/painters/graticule_style.h"
#include "ui/scopes/widgets/diamond_panel.h"
#include "ui/scopes/widgets/scope_header.h"
#include "ui/scopes/widgets/scope_kind_selector.h"
#include "ui/scopes/widgets/scope_options_button.h"
#include "ui/scopes/widgets/vectorscope_panel.h"

#include <QLabel>

namespace nrv::ui {

namespace {

constexpr int kCornerLabelPixelSize = 10;

}  // namespace

// Members are initialised in the order the header declares them, and the order matters: the reveal
// wraps the button, the header takes the reveal, and the selector is fetched from the header.
SquareScopeColumn::SquareScopeColumn(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      optionsButton_(new ScopeOptionsButton(kSquareOptionsButtonSide)),
      optionsReveal_(new AnimatedReveal(AnimatedReveal::Axis::fadeOnly, 0, optionsButton_)),
      header_(new ScopeHeader(vectorscopeTypeLabels(), optionsReveal_, this)),
      selector_(header_->selector()),
      pages_(new CrossFadeStack(this)),
      vectorscope_(new VectorscopePanel(registry)),
      chromaticity_(new ChromaticityView(registry)),
      diamond_(new DiamondPanel(registry)),
      chromaticityLabel_(new QLabel) {
  setObjectName(QStringLiteral("squareScopeColumn"));
  optionsReveal_->setFixedSize(kSquareOptionsButtonSide, kSquareOptionsButtonSide);
  // Pages in the order of the kinds.
  pages_->addPage(vectorscope_);
  pages_->addPage(chromaticity_);
  pages_->addPage(diamond_);
  chromaticity_->setDiagramPainter(paintColourTemperature);
  // The corner label names the colour standard, as the vectorscope's does.
  chromaticityLabel_->setObjectName(QStringLiteral("chromaticityCornerLabel"));
  chromaticityLabel_->setFont(graticuleFont(kCornerLabelPixelSize, QFont::Normal));
  chromaticityLabel_->setStyleSheet(
      QStringLiteral("color: %1; background: transparent;").arg(kGraticuleLabelGrey.name()));
  // As wide as the longest standard's name, so the label keeps its place when the name changes.
  chromaticityLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // The font has to be set before this, because the metrics are read from the label's own font.
  chromaticityLabel_->setFixedSize(
      QFontMetrics(chromaticityLabel_->font()).size(0, QStringLiteral("BT.2020")) + QSize(2, 0));
  chromaticity_->setCornerLabel(chromaticityLabel_);

  selector_->setOnChosen([this](int index) {
    callGuarded("the square scope selector", onKindChosen_, kindInOrder(squareKindsInOrder, index));
  });
  connect(optionsButton_, &QAbstractButton::clicked, this, [this] {
    callGuarded("the vectorscope options button", onOptionsPressed_, *optionsButton_);
  });
  setModel({});
}

void SquareScopeColumn::setModel(const SquareScopeModel& model) {
  // Both flags are read before model_ and modelShown_ are overwritten. The constructor makes the
  // first call, so that one sets page and button without animation; later calls animate when the
  // kind differs from the stored one.
  const bool animate = modelShown_;
  const bool kindChanged = !modelShown_ || model.kind != model_.kind;
  model_ = model;
  modelShown_ = true;
  if (kindChanged) {
    // A negative index leaves the page stack on its current page.
    const int page = indexInOrder(squareKindsInOrder, model.kind);
    selector_->showIndex(page);
    if (page >= 0) {
      pages_->setCurrentIndex(page, animate);
    }
    optionsReveal_->setShown(model.kind == core::SquareScopeTypes::vector, animate);
  }
  vectorscope_->setModel(model);
  chromaticityLabel_->setText(colourStandardLabel(model.graticule.standard));

  diamond_->setLayers(model.layers);
}

QWidget* SquareScopeColumn::currentPage() const { return pages_->page(pages_->currentIndex()); }

// A column lower than the header gets an area of no height: at height 20 the result is 0, not -10.
// A column of 300 x 330 gives 300 x 300 starting at y = 30.
QRect SquareScopeColumn::squareArea() const {
  return {0, kSquareHeaderHeight, width(), std::max(0, height() - kSquareHeaderHeight)};
}

void SquareScopeColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  header_->setGeometry(0, 0, width(), kSquareHeaderHeight);
  pages_->setGeometry(squareArea());
}

}  // namespace nrv::ui
