#include "nrv_com/task_mem.h"

#include <atomic>
#include <cstdlib>

namespace nrv::com {
namespace {

std::atomic<std::size_t> liveBlocks{0};

}  // namespace

void* CoTaskMemAlloc(std::size_t bytes) {
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block != nullptr) liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void CoTaskMemFree(void* block) {
  if (block == nullptr) return;
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(block);
}

std::size_t liveTaskMemBlocks() { return liveBlocks.load(std::memory_order_relaxed); }

}  // namespace nrv::com
