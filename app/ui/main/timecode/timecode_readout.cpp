/*
 * A label that subscribes to an observable timecode and rewrites its own text from each value it
 * is handed.
 */
#include "ui/main/timecode/timecode_readout.h"

#include "ui/theme/text_styles.h"

namespace nrv::ui {

TimecodeReadout::TimecodeReadout(const core::Observable<std::optional<core::Timecode>>& timecode,
                                 QWidget* parent)
    : QLabel(parent),
      subscription_(timecode.subscribe(
          [this](const std::optional<core::Timecode>& value) { showTimecode(value); })) {
  setObjectName(QStringLiteral("timecodeReadout"));
  setTextFormat(Qt::PlainText);
  setFont(textFont(TextStyle::timecode));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, textColor(TextStyle::timecode));
  setPalette(palette);
  setAlignment(Qt::AlignCenter);
  // Shows the value held at construction, so the text does not depend on a notification arriving
  // first.
  showTimecode(timecode.value());
}

void TimecodeReadout::showTimecode(const std::optional<core::Timecode>& timecode) {
  setText(QString::fromStdString(core::timecodeText(timecode)));
}

}  // namespace nrv::ui
