#pragma once
// The "Keyboard Shortcuts" overview: every shortcut of the table with its key caps, icon and
// label, in rows of three (two when the content is narrower than 700 pixels). The content is
// half as wide as the window it opens over.
#include <QDialog>

#include <vector>

class QGridLayout;

namespace nrv::ui {

class ToolbarButton;

class KeyboardShortcutsDialog : public QDialog {
  Q_OBJECT

 public:
  // `availableWidth_px`: the width of the window it opens over.
  KeyboardShortcutsDialog(int availableWidth_px, QWidget* parent = nullptr);

  int contentWidth() const { return contentWidth_px_; }
  int columnCount() const { return columns_; }
  ToolbarButton* closeButton() const { return close_; }
  // The entries in table order.
  const std::vector<QWidget*>& entries() const { return entries_; }

  // Entries per row for a content width.
  static int columnsFor(int contentWidth_px);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildEntry(int entryWidth_px, std::size_t index);

  int contentWidth_px_;
  int columns_;
  ToolbarButton* close_;
  std::vector<QWidget*> entries_;
};

}  // namespace nrv::ui
