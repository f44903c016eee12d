#pragma once
// Waiting in GoogleTest tests for something the event loop brings (an animation's end, a window
// state). QtTest's QTRY_ macros must not be used here: on a timeout they return from the test
// without failing it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace nrv::ui::testing {

// Runs the event loop until `done` holds or `timeout_ms` has passed; returns `done()`.
inline bool waitUntil(const std::function<bool()>& done, int timeout_ms = 3000) {
  QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) {
      return done();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qSleep(2);
  }
  return true;
}

}  // namespace nrv::ui::testing
