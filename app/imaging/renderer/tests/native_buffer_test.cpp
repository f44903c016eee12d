/*
 * Checks who owns a NativeBuffer's memory at each point: allocation and copying create an owner, a
 * move passes it on, and release leaves the caller to free it. Several cases rely on
 * AddressSanitizer to notice a leak or a double free.
 */
#include "imaging/renderer/native_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace nrv::imaging {
namespace {

TEST(NativeBuffer, AllocatesZeroedMemoryOfTheAskedSize) {
  NativeBuffer buffer = NativeBuffer::allocateZeroed(593'920);
  ASSERT_FALSE(buffer.empty());
  EXPECT_EQ(buffer.sizeBytes(), 593'920u);
  EXPECT_TRUE(std::all_of(buffer.bytes().begin(), buffer.bytes().end(),
                          [](std::uint8_t b) { return b == 0; }));
}

TEST(NativeBuffer, MovingHandsOwnershipOnAndTheOldHolderIsEmpty) {
  NativeBuffer first = NativeBuffer::allocateZeroed(16);
  // Kept to show that the move hands over the same block instead of copying it.
  std::uint8_t* address = first.data();
  NativeBuffer second = std::move(first);
  EXPECT_TRUE(first.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_EQ(first.sizeBytes(), 0u);
  EXPECT_EQ(second.data(), address);

  // Assigning over a holder frees what it held (AddressSanitizer reports a leak otherwise).
  second = NativeBuffer::allocateZeroed(8);
  EXPECT_EQ(second.sizeBytes(), 8u);
}

TEST(NativeBuffer, ReleasedMemoryIsFreedOnceByItsNewOwner) {
  NativeBuffer buffer = NativeBuffer::allocateZeroed(4);
  std::uint8_t* address = buffer.release();
  EXPECT_TRUE(buffer.empty());
  ASSERT_NE(address, nullptr);
  // After release() the buffer no longer frees the block, so without this call it would leak.
  freeNativeMemory(address);
}

TEST(NativeBuffer, CopyOfHoldsTheSameBytes) {
  const std::vector<std::uint8_t> bytes{1, 2, 3, 250};
  const NativeBuffer copy = NativeBuffer::copyOf(bytes);
  EXPECT_EQ(std::vector<std::uint8_t>(copy.bytes().begin(), copy.bytes().end()), bytes);
  // Copying no bytes gives an empty buffer, not an error.
  EXPECT_TRUE(NativeBuffer::copyOf({}).empty());
}

TEST(NativeBuffer, AFailedAllocationSaysHowManyBytes) {
  // About 2^63 bytes on a 64-bit system, more than an allocator can supply, so the failure path
  // runs without using up memory.
  const std::size_t impossible = std::numeric_limits<std::size_t>::max() / 2;
  try {
    NativeBuffer::allocateZeroed(impossible);
    FAIL() << "allocation of " << impossible << " bytes succeeded";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()),
              "Could not allocate " + std::to_string(impossible) + " bytes.");
  }
}

}  // namespace
}  // namespace nrv::imaging
