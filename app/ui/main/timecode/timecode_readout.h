#pragma once
// The timecode readout of the main screen: the timecode of the frame on screen in its text form
// ("01:02:03:04" from DeckLink, the local time of an NDI timecode), "--:--:--:---" while the
// open source gives none or no source runs; 35 pixels, thin monospace.
#include <QLabel>

#include <optional>

#include "core/observable/observable.h"
#include "core/observable/subscription.h"
#include "core/state/timecode.h"

namespace nrv::ui {

class TimecodeReadout : public QLabel {
  Q_OBJECT

 public:
  explicit TimecodeReadout(const core::Observable<std::optional<core::Timecode>>& timecode,
                           QWidget* parent = nullptr);

 private:
  void showTimecode(const std::optional<core::Timecode>& timecode);

  core::Subscription subscription_;
};

}  // namespace nrv::ui
