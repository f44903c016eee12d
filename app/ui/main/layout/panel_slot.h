#pragma once
// A place in the layout that another part of the screen fills: its content fills it and gives
// it its size hints; until content is given it is an empty box.
#include <QWidget>

class QVBoxLayout;

namespace nrv::ui {

class PanelSlot : public QWidget {
  Q_OBJECT

 public:
  explicit PanelSlot(QWidget* parent = nullptr);

  // Takes ownership of `content` and deletes the previous content.
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }
  bool hasContent() const { return provided_; }

 private:
  QVBoxLayout* layout_;
  QWidget* content_;
  bool provided_ = false;
};

}  // namespace nrv::ui
