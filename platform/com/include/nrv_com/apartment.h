#pragma once
// Per-thread COM use: every thread that creates objects first enters COM and leaves it again.

#include <cstdint>

#include "nrv_com/result.h"

namespace nrv::com {

enum CoInit : std::uint32_t {
  COINIT_MULTITHREADED = 0x0,
  COINIT_APARTMENTTHREADED = 0x2,
};

// S_OK on the first call of a thread, S_FALSE on each further call with the same model
// (each needs its own CoUninitialize), RPC_E_CHANGED_MODE when the model differs.
HRESULT CoInitializeEx(void* reserved, std::uint32_t coInit);
void CoUninitialize();

bool isComInitializedOnThisThread();

}  // namespace nrv::com
