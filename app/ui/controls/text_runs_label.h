#pragma once
// One line of text made of runs, each in its own font and colour, painted side by side. The runs
// are painted as plain text: nothing in them is read as markup, so names from outside are safe.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace nrv::ui {

struct TextRun {
  QString text;
  QFont font;
  QColor colour;

  friend bool operator==(const TextRun& a, const TextRun& b) {
    return a.text == b.text && a.font == b.font && a.colour == b.colour;
  }
};

class TextRunsLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TextRunsLabel(QWidget* parent = nullptr);

  void setRuns(std::vector<TextRun> runs);
  const std::vector<TextRun>& runs() const { return runs_; }
  // The runs' texts joined, as a reader of the screen sees them.
  QString text() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<TextRun> runs_;
};

}  // namespace nrv::ui
