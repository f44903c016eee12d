#pragma once
// A pop-over panel of the main screen: its content at an alignment of the panel's place, and a
// close action that Escape runs while the focus is anywhere inside (as the panel's toolbar
// button would close it). Content that expands in a direction fills the place in that direction.
#include <QWidget>

#include <functional>

namespace nrv::ui {

class ClosablePanel : public QWidget {
  Q_OBJECT

 public:
  ClosablePanel(std::function<void()> closeAction, Qt::Alignment alignment,
                QWidget* parent = nullptr);
  // Takes ownership of `content`.
  ClosablePanel(QWidget* content, std::function<void()> closeAction, Qt::Alignment alignment,
                QWidget* parent = nullptr);

  // Takes ownership of `content`, replacing any earlier content.
  void setContent(QWidget* content);
  void setCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }
  QWidget* content() const { return content_; }
  Qt::Alignment alignment() const { return alignment_; }

 protected:
  // Space between the panel's edge and its content.
  void setContentMargin(int margin);

 private:
  void runCloseAction();

  QWidget* content_ = nullptr;
  std::function<void()> closeAction_;
  Qt::Alignment alignment_;
};

}  // namespace nrv::ui
