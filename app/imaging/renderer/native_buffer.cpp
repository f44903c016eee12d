#include "imaging/renderer/native_buffer.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace nrv::imaging {

NativeBuffer::~NativeBuffer() { freeNativeMemory(data_); }

NativeBuffer::NativeBuffer(NativeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), sizeBytes_(std::exchange(other.sizeBytes_, 0)) {}

NativeBuffer& NativeBuffer::operator=(NativeBuffer&& other) noexcept {
  if (this != &other) {
    freeNativeMemory(data_);
    data_ = std::exchange(other.data_, nullptr);
    sizeBytes_ = std::exchange(other.sizeBytes_, 0);
  }
  return *this;
}

NativeBuffer NativeBuffer::allocateZeroed(std::size_t byteCount) {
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
  if (!bytes.empty()) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
  }
  return copy;
}

std::uint8_t* NativeBuffer::release() {
  sizeBytes_ = 0;
  return std::exchange(data_, nullptr);
}

void freeNativeMemory(void* address) noexcept { std::free(address); }

}  // namespace nrv::imaging
