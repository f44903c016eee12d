#include "nrv_com/apartment.h"

namespace nrv::com {
namespace {

struct ThreadComState {
  int initCount = 0;
  std::uint32_t model = COINIT_MULTITHREADED;
};

thread_local ThreadComState threadState;

}  // namespace

HRESULT CoInitializeEx(void* reserved, std::uint32_t coInit) {
  if (reserved != nullptr) return E_INVALIDARG;
  const std::uint32_t model = coInit & COINIT_APARTMENTTHREADED;
  if (threadState.initCount > 0) {
    if (threadState.model != model) return RPC_E_CHANGED_MODE;
    ++threadState.initCount;
    return S_FALSE;
  }
  threadState.initCount = 1;
  threadState.model = model;
  return S_OK;
}

void CoUninitialize() {
  if (threadState.initCount > 0) --threadState.initCount;
}

bool isComInitializedOnThisThread() { return threadState.initCount > 0; }

}  // namespace nrv::com
