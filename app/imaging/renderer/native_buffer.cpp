/*
 * Manages single-owner memory blocks that are either freed or handed back to a lender. The
 * destructor and move assignment both go through letGo, which makes that choice by whether a home
 * is set. Moves empty the source, so a block is never let go twice.
 */
#include "imaging/renderer/native_buffer.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace nrv::imaging {

NativeBuffer::~NativeBuffer() { letGo(); }

NativeBuffer::NativeBuffer(NativeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      sizeBytes_(std::exchange(other.sizeBytes_, 0)),
      home_(std::move(other.home_)),
      tag_(std::exchange(other.tag_, 0)) {}

NativeBuffer& NativeBuffer::operator=(NativeBuffer&& other) noexcept {
  // Without this check a self-move would let go of the block and leave the buffer empty.
  if (this != &other) {
    letGo();
    data_ = std::exchange(other.data_, nullptr);
    sizeBytes_ = std::exchange(other.sizeBytes_, 0);
    home_ = std::move(other.home_);
    tag_ = std::exchange(other.tag_, 0);
  }
  return *this;
}

void NativeBuffer::letGo() noexcept {
  // The fields are cleared before the block goes, so the buffer is already empty when takeBack
  // runs. The local home pointer keeps the lender alive through the call, even when this was the
  // last reference to it.
  std::uint8_t* data = std::exchange(data_, nullptr);
  const std::size_t sizeBytes = std::exchange(sizeBytes_, 0);
  std::shared_ptr<NativeBufferHome> home = std::move(home_);
  if (data == nullptr) return;
  if (home != nullptr) {
    home->takeBack(data, sizeBytes, tag_);
  } else {
    freeNativeMemory(data);
  }
}

NativeBuffer NativeBuffer::lentBy(std::shared_ptr<NativeBufferHome> home, std::uint8_t* data,
                                  std::size_t sizeBytes, std::size_t tag) {
  NativeBuffer lent(data, sizeBytes);
  lent.home_ = std::move(home);
  lent.tag_ = tag;
  return lent;
}

NativeBuffer NativeBuffer::allocateZeroed(std::size_t byteCount) {
  // calloc may return null for zero bytes, which would look like a failed allocation below.
  if (byteCount == 0) {
    return {};
  }
  auto* data = static_cast<std::uint8_t*>(std::calloc(byteCount, 1));
  if (data == nullptr) {
    throw std::invalid_argument("Could not allocate " + std::to_string(byteCount) + " bytes.");
  }
  return {data, byteCount};
}

NativeBuffer NativeBuffer::copyOf(std::span<const std::uint8_t> bytes) {
  NativeBuffer copy = allocateZeroed(bytes.size());
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!bytes.empty()) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
  }
  return copy;
}

std::uint8_t* NativeBuffer::release() {
  if (home_ != nullptr) return nullptr;
  sizeBytes_ = 0;
  return std::exchange(data_, nullptr);
}

// Pairs with the calloc in allocateZeroed.
void freeNativeMemory(void* address) noexcept { std::free(address); }

}  // namespace nrv::imaging
