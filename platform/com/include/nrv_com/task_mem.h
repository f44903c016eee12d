#pragma once
// Memory that crosses component boundaries: allocated by one component, freed by another.

#include <cstddef>

namespace nrv::com {

void* CoTaskMemAlloc(std::size_t bytes);
void CoTaskMemFree(void* block);

// Blocks allocated and not yet freed in this process (a leak check for tests).
std::size_t liveTaskMemBlocks();

}  // namespace nrv::com
