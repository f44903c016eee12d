// clearLogCallbacks, for the libraries that let the application drop every thread's pair.

#include "log_module.h"
#include "nrv_native_log/native_export.h"
#include "nrv_native_log/native_log.h"

NRV_NATIVE_EXPORT void clearLogCallbacks() {
  try {
    nrv::native::LogModule::instance().clearAllCallbacks();
  } catch (...) {
    return;
  }
  nrv::native::logUtf16(u"Log callbacks cleared", nrv_com_log_level_e::success);
}
