/*
 * Measures and paints a sequence of text runs as one line. setRuns replaces the runs and asks for
 * a new layout only when the measurements can differ; sizeHint and paintEvent both derive widths
 * from the runs' font metrics, so the two must keep measuring alike or text would be cut off.
 */
#include "ui/controls/text_runs_label.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace nrv::ui {

TextRunsLabel::TextRunsLabel(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void TextRunsLabel::setRuns(std::vector<TextRun> runs) {
  if (runs == runs_) {
    return;
  }
  // Size depends on text and font alone, so a change of colour repaints without disturbing the
  // surrounding layout.
  const bool resized = [&] {
    if (runs.size() != runs_.size()) {
      return true;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].text != runs_[i].text || runs[i].font != runs_[i].font) {
        return true;
      }
    }
    return false;
  }();
  runs_ = std::move(runs);
  // Must follow the assignment, since text() reads runs_.
  setAccessibleName(text());
  if (resized) {
    updateGeometry();
  }
  update();
}

QString TextRunsLabel::text() const {
  QString joined;
  for (const TextRun& run : runs_) {
    joined += run.text;
  }
  return joined;
}

QSize TextRunsLabel::sizeHint() const {
  double width = 0.0;
  double height = 0.0;
  for (const TextRun& run : runs_) {
    const QFontMetricsF metrics(run.font);
    width += metrics.horizontalAdvance(run.text);
    height = std::max(height, metrics.height());
  }
  // Rounded up, so a width of 40.2 gets 41 pixels and the last glyph keeps its room.
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize TextRunsLabel::minimumSizeHint() const { return sizeHint(); }

void TextRunsLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Runs share one baseline, centred vertically as a whole.
  double ascent = 0.0;
  double descent = 0.0;
  for (const TextRun& run : runs_) {
    const QFontMetricsF metrics(run.font);
    ascent = std::max(ascent, metrics.ascent());
    descent = std::max(descent, metrics.descent());
  }
  // With height 20, ascent 12 and descent 4, the baseline is (20 - 16) / 2 + 12 = 14.
  const double baseline = (height() - (ascent + descent)) / 2.0 + ascent;
  double x = 0.0;
  for (const TextRun& run : runs_) {
    painter.setFont(run.font);
    painter.setPen(run.colour);
    painter.drawText(QPointF(x, baseline), run.text);
    x += QFontMetricsF(run.font).horizontalAdvance(run.text);
  }
}

}  // namespace nrv::ui
