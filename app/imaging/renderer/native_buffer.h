#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace nrv::imaging {

// Where a lent block goes when its holder lets go, in place of being freed (a pool). Called on
// whichever thread lets go last.
class NativeBufferHome {
 public:
  virtual ~NativeBufferHome() = default;
  virtual void takeBack(std::uint8_t* data, std::size_t sizeBytes, std::size_t tag) noexcept = 0;
};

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
  // A block the home lends: given back to it, with the tag, instead of being freed.
  static NativeBuffer lentBy(std::shared_ptr<NativeBufferHome> home, std::uint8_t* data,
                             std::size_t sizeBytes, std::size_t tag);

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t sizeBytes() const { return sizeBytes_; }
  bool empty() const { return data_ == nullptr; }
  std::span<std::uint8_t> bytes() { return {data_, sizeBytes_}; }
  std::span<const std::uint8_t> bytes() const { return {data_, sizeBytes_}; }

  bool isLent() const { return home_ != nullptr; }

  // Gives up ownership: the caller must pass the address to freeNativeMemory exactly once. A
  // lent block cannot be given up that way: it gives null and stays held.
  std::uint8_t* release();

 private:
  NativeBuffer(std::uint8_t* data, std::size_t sizeBytes) : data_(data), sizeBytes_(sizeBytes) {}
  void letGo() noexcept;

  std::uint8_t* data_ = nullptr;
  std::size_t sizeBytes_ = 0;
  std::shared_ptr<NativeBufferHome> home_;  // null: the block is freed
  std::size_t tag_ = 0;
};

// Frees an address given up by NativeBuffer::release; null is ignored.
void freeNativeMemory(void* address) noexcept;

}  // namespace nrv::imaging
