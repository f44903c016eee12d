#pragma once
// The log entry record and the log export signatures of every native library, without the
// level enumeration (see native_log_level.h): what a binding of a library needs.

#include <cstddef>
#include <cstdint>

extern "C" {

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
