#pragma once
// A scroll area that lets the window's background show through (no frame, no fill of its own
// or of its content) and scrolls in one direction only, without a visible bar.
#include <QScrollArea>

namespace nrv::ui {

class TransparentScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit TransparentScrollArea(Qt::Orientation scrolling, QWidget* parent = nullptr);

  // Takes ownership of `content` (and deletes the previous content). Unlike setWidget, keeps
  // the content from filling its background.
  void setContent(QWidget* content);
};

}  // namespace nrv::ui
