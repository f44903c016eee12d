#pragma once
// Marks the C functions that a native library exports; everything else stays hidden.

#define NRV_NATIVE_EXPORT extern "C" __attribute__((visibility("default")))
