/*
 * Checks the channel on its own, with a new registry in each test: registering and unregistering
 * slots, turning a buffer into an image without a copy, and refusing bad calls with
 * TextureChannelError. updateFrame returns the image and the tests read it directly, without
 * publishing it to the slot.
 */
#include "imaging/textures/texture_interface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace nrv::imaging {
namespace {

NativeBuffer rgbaFrame(int width, int height, std::uint8_t fill) {
  NativeBuffer buffer = NativeBuffer::allocateZeroed(static_cast<std::size_t>(width) * height * 4);
  std::memset(buffer.data(), fill, buffer.sizeBytes());
  return buffer;
}

TEST(TextureInterface, RegisteringGivesEachSlotItsOwnTextureOnce) {
  TextureRegistry registry;
  TextureInterface channel(registry);
  const int first = channel.registerTexture(0);
  // 19 is the highest slot accepted; 20 and -1 below lie just outside the range.
  const int second = channel.registerTexture(19);
  EXPECT_NE(first, second);
  EXPECT_TRUE(channel.isRegistered(19));
  ASSERT_NE(registry.find(19), nullptr) << "the channel's slots are the registry's";
  // A new slot has its texture id but no size and no image until a frame is published.
  EXPECT_EQ(registry.find(19)->value(), (TextureSlot{second, 0, 0, nullptr}));
  EXPECT_THROW(channel.registerTexture(0), TextureChannelError);
  EXPECT_THROW(channel.registerTexture(20), TextureChannelError);
  EXPECT_THROW(channel.registerTexture(-1), TextureChannelError);
  channel.unregisterTexture(0);
  EXPECT_FALSE(channel.isRegistered(0));
  EXPECT_FALSE(registry.contains(0));
  EXPECT_THROW(channel.unregisterTexture(0), TextureChannelError);
}

TEST(TextureInterface, UpdateFrameAdoptsTheBufferWithoutACopy) {
  TextureRegistry registry;
  TextureInterface channel(registry);
  channel.registerTexture(4);
  NativeBuffer frame = rgbaFrame(580, 256, 0x7f);
  const std::uint8_t* pixels = frame.data();
  const auto image = channel.updateFrame(4, 580, 256, std::move(frame));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->constBits(), pixels);
  EXPECT_EQ(image->format(), QImage::Format_RGBA8888);
  EXPECT_EQ(image->size(), QSize(580, 256));
  // The last pixel of the last row, so the image must span the whole buffer.
  EXPECT_EQ(image->pixelColor(579, 255), QColor(0x7f, 0x7f, 0x7f, 0x7f));
  // The image frees the buffer when it goes; AddressSanitizer reports a leak or a second free.
}

TEST(TextureInterface, ABufferTooShortForItsSizeIsRefusedAndFreed) {
  TextureRegistry registry;
  TextureInterface channel(registry);
  channel.registerTexture(0);
  // 16 x 16 x 4 is 1024 bytes, and this buffer is one byte short.
  EXPECT_THROW(channel.updateFrame(0, 16, 16, NativeBuffer::allocateZeroed(16 * 16 * 4 - 1)),
               TextureChannelError);
  // The buffer holds enough bytes here; the width of 0 is what gets refused.
  EXPECT_THROW(channel.updateFrame(0, 0, 16, NativeBuffer::allocateZeroed(64)),
               TextureChannelError);
  // 64 bytes fit 4 x 4 pixels exactly, so the refusal comes from slot 1 not being registered.
  EXPECT_THROW(channel.updateFrame(1, 4, 4, NativeBuffer::allocateZeroed(64)), TextureChannelError);
}

}  // namespace
}  // namespace nrv::imaging
