#pragma once

#include <string>

#include "core/log/log_types.h"

namespace nrv::imaging {

// Logs a line with the GFX tag from any thread: at once on the UI thread, else posted to it.
void logRendererLine(core::LogLevel level, const std::string& message);
// The same for places an exception must not leave (callbacks of the library).
void logRendererLineNoThrow(core::LogLevel level, const std::string& message) noexcept;

}  // namespace nrv::imaging
