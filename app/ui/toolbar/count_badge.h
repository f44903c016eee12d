#pragma once
// Wraps a widget and shows a small red count over its top-right corner while the count is above 0.
#include <QWidget>

class QLabel;

namespace nrv::ui {

class CountBadge : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of `child`.
  explicit CountBadge(QWidget* child, QWidget* parent = nullptr);

  void setCount(std::uint64_t count);
  std::uint64_t count() const { return count_; }
  bool isBadgeShown() const;
  QLabel* badge() const { return badge_; }
  QWidget* child() const { return child_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeBadge();

  QWidget* child_;
  QLabel* badge_;
  std::uint64_t count_ = 0;
};

}  // namespace nrv::ui
