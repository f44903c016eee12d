#pragma once
// The level codes of native log entries. Kept apart from the entry records so that a
// translation unit can use the records beside another library's C header that defines its own
// enumeration of the same name (the renderer's).

#include <cstdint>

extern "C" {

// Level of a native log entry; one unsigned byte wherever it is stored.
enum class nrv_com_log_level_e : std::uint8_t {
  success = 0,
  info = 1,
  warning = 2,
  error = 3,
  fatal = 4,
};

}  // extern "C"
