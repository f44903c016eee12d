/*
 * Stacks the pages over the same rectangle and gives each its own opacity effect and animation. A
 * switch only hands out targets, 1 for the chosen page and 0 for the rest; each animation step
 * then comes back through applyOpacity, which sets opacity and visibility.
 */
#include "ui/controls/cross_fade_stack.h"

#include <QGraphicsOpacityEffect>

namespace nrv::ui {

CrossFadeStack::CrossFadeStack(QWidget* parent, int duration_ms)
    : QWidget(parent), durationMs_(duration_ms) {}

CrossFadeStack::Page CrossFadeStack::makePage(QWidget* widget, double initialOpacity) {
  widget->setParent(this);
  widget->setGeometry(rect());
  auto* opacity = new QGraphicsOpacityEffect(widget);
  widget->setGraphicsEffect(opacity);
  Page page{widget, opacity, nullptr};
  // The lambda copies `page` while its animation pointer is still null, so applyOpacity may use
  // only the widget and the effect.
  page.animation = new PanelAnimation(
      initialOpacity, [page](double value) { applyOpacity(page, value); }, widget, durationMs_);
  // setParent() leaves the widget hidden and the new animation reports no first step, so this call
  // is what shows a page that starts at 1.
  applyOpacity(page, initialOpacity);
  return page;
}

void CrossFadeStack::applyOpacity(const Page& page, double opacity) {
  applyFade(*page.widget, *page.opacity, opacity);
}

int CrossFadeStack::addPage(QWidget* widget) {
  const bool first = pages_.empty();
  pages_.push_back(makePage(widget, first ? 1.0 : 0.0));
  if (first) {
    current_ = 0;
  }
  updateGeometry();
  return static_cast<int>(pages_.size()) - 1;
}

void CrossFadeStack::replacePage(int index, QWidget* widget) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) {
    return;
  }
  delete pages_[index].widget;  // also deletes its effect and animation
  pages_[index] = makePage(widget, index == current_ ? 1.0 : 0.0);
  updateGeometry();
}

void CrossFadeStack::setCurrentIndex(int index, bool animate) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) {
    return;
  }
  current_ = index;
  // Each page gets a target, not just the old and new one, so a page still fading from an earlier
  // quick switch also ends at 0.
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    pages_[i].animation->setTarget(i == index ? 1.0 : 0.0, animate);
  }
}

QWidget* CrossFadeStack::page(int index) const {
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index].widget : nullptr;
}

QSize CrossFadeStack::sizeHint() const {
  QSize size(0, 0);
  for (const Page& page : pages_) {
    size = size.expandedTo(page.widget->sizeHint());
  }
  return size;
}

QSize CrossFadeStack::minimumSizeHint() const { return sizeHint(); }

void CrossFadeStack::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const Page& page : pages_) {
    page.widget->setGeometry(rect());
  }
}

}  // namespace nrv::ui
