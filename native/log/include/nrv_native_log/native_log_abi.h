#pragma once
// The log interface that every native library exports, as it crosses the library boundary:
// the level codes, the entry record and the export signatures. Shared by the libraries and by
// the application's bindings, so both sides agree on one layout.

#include <cstddef>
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

// One entry as the pop functions fill it and the callbacks receive it. The text is 8-bit
// UTF-8 on the one channel and 16-bit UTF-16 on the other, followed by a zero unit; length
// counts units without that zero.
struct NativeLogEntry {
  std::uint8_t level;
  std::uint8_t padding[7];
  void* text;
  std::uint64_t length;
};

using NativeLogCallback = void (*)(NativeLogEntry entry);

// Export signatures, for bindings that look the functions up by name.
using SetLogCallbacksFn = void (*)(NativeLogCallback utf8Callback, NativeLogCallback utf16Callback);
using ClearLogCallbacksFn = void (*)();
using GetLogQueueSizeFn = std::uint64_t (*)();
using PopLogEntryFn = bool (*)(NativeLogEntry* entry);
using DeleteCharArrayFn = void (*)(char* text);
using DeleteWCharArrayFn = void (*)(char16_t* text);

}  // extern "C"

static_assert(sizeof(NativeLogEntry) == 24);
static_assert(offsetof(NativeLogEntry, level) == 0);
static_assert(offsetof(NativeLogEntry, text) == 8);
static_assert(offsetof(NativeLogEntry, length) == 16);
static_assert(sizeof(bool) == 1);
