#pragma once
// The log module that each native library compiles in. Every message goes to the calling
// thread's registered callback when it has one, otherwise to the channel's queue (drained by
// the application) with a copy echoed to standard output as "[STDOUT] <message>".

#include <string>

#include "nrv_native_log/native_log_abi.h"

namespace nrv::native {

using LogLevel = nrv_com_log_level_e;

// Hands one message to the UTF-8 channel. Never throws.
void logUtf8(std::string message, LogLevel level) noexcept;

// Hands one message to the UTF-16 channel. Never throws.
void logUtf16(std::u16string message, LogLevel level) noexcept;

}  // namespace nrv::native
