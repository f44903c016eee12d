#include "imaging/renderer/default_mask.h"

#include <QTimer>
#include <QWidget>

namespace nrv::imaging {

void scheduleDefaultMask(QWidget* scopeView, std::function<void(const core::RectF&)> setMaskRect) {
  // The view is the timer's context: a view destroyed before the delay cancels it.
  QTimer::singleShot(defaultMaskDelay, scopeView, [scopeView, set = std::move(setMaskRect)] {
    if (scopeView->isVisible()) {
      set(defaultMaskRect);
    }
  });
}

}  // namespace nrv::imaging
