/*
 * Turns clicks into requests and leaves the shown value to the owner. A click on the box arrives
 * through its clicked signal, one elsewhere on the row through mouseReleaseEvent(); both end in
 * report(), and the owner answers with setChecked().
 */
#include "ui/scopes/widgets/check_tile.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/theme_colors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace nrv::ui {

CheckTile::CheckTile(const QString& label, QWidget* parent)
    : QWidget(parent), label_(new QLabel(label)), box_(new QCheckBox) {
  label_->setTextFormat(Qt::PlainText);
  label_->setStyleSheet(QStringLiteral("color: white;"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 4, 8, 4);
  row->addWidget(label_, 1);
  row->addWidget(box_);
  box_->setStyleSheet(
      QStringLiteral("QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #9E9E9E;"
                     " border-radius: 2px; background: transparent; }"
                     "QCheckBox::indicator:checked { background: %1; border-color: %1; }")
          .arg(colors::primary.name()));
  setCursor(Qt::PointingHandCursor);
  // Qt has already flipped the box when clicked arrives, so an empty box gives true, is set back
  // to empty and reports true. setChecked() does not emit clicked, so this cannot loop.
  connect(box_, &QCheckBox::clicked, this, [this](bool checked) {
    // The box shows the stored value until the owner sets the new one.
    box_->setChecked(!checked);
    report(checked);
  });
}

void CheckTile::setChecked(bool checked) {
  const QSignalBlocker blocker(box_);
  box_->setChecked(checked);
}

bool CheckTile::isChecked() const { return box_->isChecked(); }

QString CheckTile::label() const { return label_->text(); }

void CheckTile::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the row cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    report(!box_->isChecked());
  }
}

void CheckTile::report(std::optional<bool> value) {
  callGuarded("a check tile", onChanged_, value);
}

}  // namespace nrv::ui
