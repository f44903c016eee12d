/*
 * Sets the application's name and version, and guards Qt's event delivery with a catch-all.
 */
#include "program/nrv_application.h"

#include "core/build_info/app_identity.h"
#include "core/crash/error_reporting.h"

namespace nrv::core {

NrvApplication::NrvApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromUtf8(kApplicationName));
  setApplicationVersion(QString::fromUtf8(kAppVersion));
}

bool NrvApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // std::current_exception() holds the caught exception only while this handler runs, so it is
    // taken here.
    reportUncaught("an event handler", std::current_exception());
    return false;
  }
}

}  // namespace nrv::core
