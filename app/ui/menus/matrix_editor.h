#pragma once
// The colour filter's 4 x 5 matrix, cell by cell: a header row of the column labels and a row
// per output channel. A cell checks each edit as it is typed (see matrix_cell_rules.h) and
// commits on Enter, Tab, Shift+Tab and when it loses the focus; Enter and Tab move to the next
// cell and Shift+Tab to the previous one, wrapping around. A cell that has the focus is never
// overwritten by a stored value, so an edit under way is not lost to a change elsewhere.
#include "core/settings/app_settings.h"

#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>

namespace nrv::ui {

class MatrixCell : public QLineEdit {
  Q_OBJECT

 public:
  MatrixCell(int index, QWidget* parent = nullptr);

  int index() const { return index_; }
  // The committed text as a number goes to this handler (index, value).
  void setOnCommit(std::function<void(int, double)> handler) { onCommit_ = std::move(handler); }
  void setOnMove(std::function<void(int index, int step)> handler) { onMove_ = std::move(handler); }
  // After the focus left and the cell was committed.
  void setOnLeft(std::function<void()> handler) { onLeft_ = std::move(handler); }

 protected:
  bool event(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void applyRules(const QString& typed);
  void commit();

  int index_;
  QString accepted_;  // the last text the rules took
  std::function<void(int, double)> onCommit_;
  std::function<void(int, int)> onMove_;
  std::function<void()> onLeft_;
};

class MatrixEditor : public QWidget {
  Q_OBJECT

 public:
  explicit MatrixEditor(QWidget* parent = nullptr);

  // Shows the stored matrix in every cell but the one being edited.
  void showMatrix(const core::ColorMatrix& matrix);
  void setOnCommit(std::function<void(int index, double value)> handler);

  MatrixCell* cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }

 private:
  void move(int from, int step);

  std::array<MatrixCell*, core::colorFilterSize> cells_{};
  core::ColorMatrix shown_ = core::identityColorMatrix;
};

}  // namespace nrv::ui
