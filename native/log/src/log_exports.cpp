// The log exports that every native library carries.

#include "log_module.h"
#include "nrv_native_log/native_export.h"
#include "nrv_native_log/native_log.h"

using nrv::native::LogModule;

// Registers the pair for the calling thread alone and replaces an earlier pair. A null member
// leaves that channel to the queue and the echo.
NRV_NATIVE_EXPORT void setLogCallbacks(NativeLogCallback utf8Callback,
                                       NativeLogCallback utf16Callback) {
  try {
    LogModule::instance().setCallbacksOfThisThread({utf8Callback, utf16Callback});
  } catch (...) {
    return;
  }
  // Logged after the registration, so a new UTF-16 callback receives this line itself.
  nrv::native::logUtf16(u"Log callback set", nrv_com_log_level_e::success);
}

NRV_NATIVE_EXPORT std::uint64_t getUtf8LogQueueSize() {
  return LogModule::instance().utf8Channel().size();
}

NRV_NATIVE_EXPORT std::uint64_t getUtf16LogQueueSize() {
  return LogModule::instance().utf16Channel().size();
}

// False means a null entry, an empty queue or a failed allocation; in the last case the entry
// stays queued.
NRV_NATIVE_EXPORT bool popUtf8LogEntry(NativeLogEntry* entry) {
  return LogModule::instance().utf8Channel().pop(entry);
}

NRV_NATIVE_EXPORT bool popUtf16LogEntry(NativeLogEntry* entry) {
  return LogModule::instance().utf16Channel().pop(entry);
}

// Has to run in the library that allocated the text with new[]; null does nothing.
NRV_NATIVE_EXPORT void deleteCharArray(char* text) { delete[] text; }

NRV_NATIVE_EXPORT void deleteWCharArray(char16_t* text) { delete[] text; }
