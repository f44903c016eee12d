/*
 * Keeps a two-column grid of labels in step with sourceInfoRows. The constructor and both
 * subscriptions end in rebuild, which reads the current values through the stored references, so
 * both observables must be alive whenever it runs.
 */
#include "ui/metadata/source_info_panel.h"

#include "ui/theme/font_catalog.h"

#include <QGridLayout>
#include <QLabel>

namespace nrv::ui {

namespace {

constexpr int kTextPixelSize = 15;

QLabel* cell(const QString& text, const QColor& colour, const QString& name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  QFont font(fontFamily(FontRole::sans));
  font.setPixelSize(kTextPixelSize);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Members initialise in declaration order, so grid_ and shown_ exist before either subscription
// can call rebuild.
SourceInfoPanel::SourceInfoPanel(const core::Observable<input::SelectedSource>& source,
                                 const core::Observable<core::SourceStats>& stats, QWidget* parent)
    : QWidget(parent),
      source_(source),
      stats_(stats),
      grid_(new QGridLayout(this)),
      sourceChanges_(source.subscribe([this](const auto&) { rebuild(); })),
      statsChanges_(stats.subscribe([this](const auto&) { rebuild(); })) {
  setObjectName(QStringLiteral("sourceInfoPanel"));
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setColumnStretch(0, 1);
  grid_->setColumnStretch(1, 1);
  grid_->setSizeConstraint(QLayout::SetMinimumSize);
  rebuild();
}

void SourceInfoPanel::rebuild() {
  std::vector<SourceInfoRow> rows = sourceInfoRows(source_.value(), stats_.value());
  // Statistics can change without altering a row; the labels are then kept.
  if (rows == shown_ && grid_->count() > 0) {
    return;
  }
  shown_ = std::move(rows);
  // takeAt only detaches the item, and the label would stay a child of the panel, so both are
  // deleted. The widget goes first because it is reached through the item. Pointers to labels do
  // not survive this loop.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const SourceInfoRow& row = shown_[i];
    const int line = static_cast<int>(i);
    grid_->addWidget(
        cell(QString::fromStdString(row.label), Qt::white, QStringLiteral("label%1").arg(line)),
        line, 0);
    grid_->addWidget(cell(sourceInfoValueText(row.value), sourceInfoValueColour(row.value),
                          QStringLiteral("value%1").arg(line)),
                     line, 1);
  }
}

}  // namespace nrv::ui
