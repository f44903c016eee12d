// How one log entry of the renderer library reaches the application's log. Kept apart from the
// library's C header, whose level enumeration has the name of the native log level's: this
// side reads the entry as every native library's is read.
#pragma once

#include "nrv_native_log/native_log_records.h"

namespace nrv::imaging {

// Logs the entry's text under GFX at its level, from any thread: the line is posted to the
// main thread's log service. An unknown level is reported as an uncaught argument error, a
// UTF-8 text that is not well formed as an error line; an entry without text, or one that
// comes before the application object exists, is dropped. Nothing thrown leaves it.
void relayRendererLogEntry(const NativeLogEntry& entry, bool utf16) noexcept;

}  // namespace nrv::imaging
