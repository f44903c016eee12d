// The two log callbacks that the application registers with each native library. They run
// on the registering thread, inside its calls into the library, and log each entry unchanged
// under the library's module tag; entries that reach them on any other than the main thread
// are dropped. Nothing thrown leaves them.
#pragma once

#include "core/log/log_types.h"
#include "nrv_native_log/native_log_records.h"

namespace nrv::core {

struct NativeLogCallbacks {
  NativeLogCallback utf8;
  NativeLogCallback utf16;
};

// The pair for a library's module tag; the same addresses for the whole run.
NativeLogCallbacks nativeLogCallbacksFor(LogServices module);

// What a callback does with one entry (the callbacks' shared body).
void relayNativeLogEntry(const NativeLogEntry& entry, bool utf16, LogServices module) noexcept;

}  // namespace nrv::core
