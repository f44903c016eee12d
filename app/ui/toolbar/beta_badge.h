#pragma once
// Marks a control as a preview: a small red "BETA" label over the child's top-left corner,
// shifted 10 pixels left and up so that it stands out over the child's edge. The label lives in
// the top-level window and follows the child there, so no parent's bounds clip it.
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;

namespace nrv::ui {

class BetaBadge : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of `child`.
  explicit BetaBadge(QWidget* child, QWidget* parent = nullptr);
  ~BetaBadge() override;

  QLabel* label() const { return label_; }
  QWidget* child() const { return child_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void followAncestors();
  void placeLabel();

  QWidget* child_;
  QPointer<QLabel> label_;
  std::vector<QPointer<QWidget>> ancestors_;
};

}  // namespace nrv::ui
