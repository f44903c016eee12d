#pragma once
// One column of the source selector, 300 pixels wide: a dark header bar with the title, then
// either the empty-state text or the column's rows in a list that scrolls vertically.
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace nrv::ui {

inline constexpr int kSourceColumnWidth_px = 300;

class SourceColumn : public QWidget {
  Q_OBJECT

 public:
  enum class Badge { none, beta };

  SourceColumn(const QString& title, Badge badge, QWidget* parent = nullptr);

  // Replaces the rows by the text (for an empty list).
  void showEmpty(const QString& text);
  // Replaces the rows (the column takes ownership) and hides the empty-state text.
  void showRows(const std::vector<QWidget*>& rows);

  QString title() const;
  QWidget* header() const { return header_; }
  bool isShowingEmpty() const;
  QString emptyText() const;
  std::vector<QWidget*> rows() const;

 private:
  void clearRows();

  QWidget* header_;
  QLabel* title_;
  QLabel* empty_;
  QWidget* list_;
  QVBoxLayout* listLayout_;
};

}  // namespace nrv::ui
