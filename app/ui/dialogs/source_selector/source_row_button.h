#pragma once
// One pressable row of the source selector: its text in runs (plain text, for names that come
// from the network or from devices), highlighted in blue while hovered or pressed. A row without
// a press handler is shown but cannot be pressed.
#include "ui/controls/text_runs_label.h"

#include <QAbstractButton>

#include <vector>

namespace nrv::ui {

class SourceRowButton : public QAbstractButton {
  Q_OBJECT

 public:
  SourceRowButton(std::vector<TextRun> runs, int indent_px, QWidget* parent = nullptr);
  // One run in the row font and white.
  static SourceRowButton* withName(const QString& name, int indent_px = 0,
                                   QWidget* parent = nullptr);

  const TextRunsLabel& label() const { return *label_; }
  QString rowText() const { return label_->text(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TextRunsLabel* label_;
  int indent_px_;
};

}  // namespace nrv::ui
