// The Qt application object of the program. No exception leaves an event handler: one that
// would is logged and reported to the crash reporter, and the program goes on.
#pragma once

#include <QApplication>

namespace nrv::core {

class NrvApplication : public QApplication {
 public:
  NrvApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace nrv::core
