// Test helper: runs the Qt event loop until a condition holds or time runs out.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace nrv::testing {

inline bool processEventsUntil(const std::function<bool()>& done, int timeout_ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeout_ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

}  // namespace nrv::testing
