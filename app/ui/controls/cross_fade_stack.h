#pragma once
// Pages on top of each other of which one shows; switching fades the old page out and the new
// one in on the panel curve. The stack is as large as its largest page.
#include "ui/controls/panel_animation.h"

#include <QWidget>

#include <vector>

class QGraphicsOpacityEffect;

namespace nrv::ui {

class CrossFadeStack : public QWidget {
  Q_OBJECT

 public:
  explicit CrossFadeStack(QWidget* parent = nullptr, int duration_ms = kPanelAnimationMs);

  // Takes ownership of `page`; returns its index. The first page added is the current one.
  int addPage(QWidget* page);
  // Replaces the page at `index` (the old one is deleted), keeping which page is current.
  void replacePage(int index, QWidget* page);
  void setCurrentIndex(int index, bool animate = true);
  int currentIndex() const { return current_; }
  QWidget* page(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Page {
    QWidget* widget;
    QGraphicsOpacityEffect* opacity;
    PanelAnimation* animation;
  };
  Page makePage(QWidget* widget, double initialOpacity);
  static void applyOpacity(const Page& page, double opacity);

  int durationMs_;
  std::vector<Page> pages_;
  int current_ = -1;
};

}  // namespace nrv::ui
