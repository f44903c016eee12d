/*
 * Lays a count label over the corner of a wrapped child. The label stays outside the layout, so it
 * is placed by hand whenever the count or the wrapper's size changes.
 */
#include "ui/toolbar/count_badge.h"

#include "ui/controls/overlay_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int kBadgeHeight_px = 16;
constexpr std::uint64_t kShownMaximum = 99;  // more reads "99+"

}  // namespace

CountBadge::CountBadge(QWidget* child, QWidget* parent)
    : QWidget(parent),
      child_(child),
      badge_(overlayLabel(
          QStringLiteral("countBadge"), 11, QFont::Bold,
          QStringLiteral(
              "background-color: #F44336; color: white; border-radius: 8px; padding: 0px 4px;"),
          this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child_);
  badge_->setAlignment(Qt::AlignCenter);
  badge_->setFixedHeight(kBadgeHeight_px);
  badge_->hide();
}

void CountBadge::setCount(std::uint64_t count) {
  count_ = count;
  badge_->setText(count_ > kShownMaximum ? QStringLiteral("99+") : QString::number(count_));
  badge_->setVisible(count_ > 0);
  placeBadge();
}

// Tests the label's own hidden flag; isVisible() would also be false while a parent is hidden.
bool CountBadge::isBadgeShown() const { return !badge_->isHidden(); }

void CountBadge::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeBadge();
}

void CountBadge::placeBadge() {
  badge_->adjustSize();
  // Never narrower than high, so a single digit gets a round badge.
  const int badgeWidth = std::max(kBadgeHeight_px, badge_->sizeHint().width());
  badge_->setGeometry(width() - badgeWidth, 0, badgeWidth, kBadgeHeight_px);
  // The child was added after the badge was created and would otherwise be stacked above it.
  badge_->raise();
}

}  // namespace nrv::ui
