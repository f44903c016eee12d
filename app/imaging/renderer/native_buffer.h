#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace nrv::imaging {

// A block of native memory with exactly one owner. Buffers handed to the renderer library,
// rendered images on their way to a texture and the read-back bytes all live in one of these,
// so every block is freed once, by whoever holds it last. Moving hands ownership on.
class NativeBuffer {
 public:
  NativeBuffer() = default;
  ~NativeBuffer();

  NativeBuffer(NativeBuffer&& other) noexcept;
  NativeBuffer& operator=(NativeBuffer&& other) noexcept;
  NativeBuffer(const NativeBuffer&) = delete;
  NativeBuffer& operator=(const NativeBuffer&) = delete;

  // Zeroed memory of the given size. Throws std::invalid_argument
  // "Could not allocate <n> bytes." when the allocation fails.
  static NativeBuffer allocateZeroed(std::size_t byteCount);
  // A copy of the given bytes in new native memory.
  static NativeBuffer copyOf(std::span<const std::uint8_t> bytes);

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t sizeBytes() const { return sizeBytes_; }
  bool empty() const { return data_ == nullptr; }
  std::span<std::uint8_t> bytes() { return {data_, sizeBytes_}; }
  std::span<const std::uint8_t> bytes() const { return {data_, sizeBytes_}; }

  // Gives up ownership: the caller must pass the address to freeNativeMemory exactly once.
  std::uint8_t* release();

 private:
  NativeBuffer(std::uint8_t* data, std::size_t sizeBytes) : data_(data), sizeBytes_(sizeBytes) {}

  std::uint8_t* data_ = nullptr;
  std::size_t sizeBytes_ = 0;
};

// Frees an address given up by NativeBuffer::release; null is ignored.
void freeNativeMemory(void* address) noexcept;

}  // namespace nrv::imaging
