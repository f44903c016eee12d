/*
 * Sends small coloured frames to registered slots and checks what the slot then holds, when the
 * replaced image goes, and what happens to frames that have no slot or the wrong size. The fixture
 * registers the slots before each test and shuts them down afterwards. Pixel addresses and weak
 * pointers show who owns an image, which its colours alone could not.
 */
#include "imaging/textures/frame_sender.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/tests/registered_textures.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging {
namespace {

// Fills the frame with one colour, four bytes per pixel in the order red, green, blue, alpha, so
// that reading any pixel identifies the frame.
NativeBuffer rgbaFrame(int width, int height, std::array<std::uint8_t, 4> rgba) {
  NativeBuffer buffer = NativeBuffer::allocateZeroed(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < buffer.sizeBytes(); i += 4) {
    std::memcpy(buffer.data() + i, rgba.data(), 4);
  }
  return buffer;
}

class FrameSender : public testing::RegisteredTexturesTest {
 protected:
  // Only for registered slots, as the result of find is not checked for null. The reference shows
  // the slot's present value, so a test that compares across frames must copy it.
  const TextureSlot& slotValue(int slot) { return textures.registry.find(slot)->value(); }
};

TEST_F(FrameSender, AFrameShowsInItsSlotWithItsSize) {
  const int textureId = slotValue(texture_ids::lumaWaveform).id;
  NativeBuffer frame = rgbaFrame(580, 256, {10, 20, 30, 40});
  // The address is noted before the move, because frame no longer owns the pixels afterwards.
  const std::uint8_t* pixels = frame.data();
  sendFrameToRenderer(textures.channel, texture_ids::lumaWaveform, std::move(frame), 580, 256);

  const TextureSlot& slot = slotValue(texture_ids::lumaWaveform);
  EXPECT_EQ(slot.id, textureId);
  EXPECT_EQ(slot.width, 580);
  EXPECT_EQ(slot.height, 256);
  ASSERT_NE(slot.image, nullptr);
  EXPECT_EQ(slot.image->constBits(), pixels) << "the slot shows the buffer itself, not a copy";
  EXPECT_EQ(slot.image->pixelColor(0, 0), QColor(10, 20, 30, 40));
}

TEST_F(FrameSender, AReplacedFrameIsReleasedShortlyAfterTheNewOneShows) {
  sendFrameToRenderer(textures.channel, texture_ids::picture, rgbaFrame(64, 36, {1, 1, 1, 255}), 64,
                      36);
  // A weak pointer watches the image without keeping it alive; a shared one would stop it from
  // ever being released.
  const std::weak_ptr<const QImage> first = slotValue(texture_ids::picture).image;
  sendFrameToRenderer(textures.channel, texture_ids::picture, rgbaFrame(64, 36, {2, 2, 2, 255}), 64,
                      36);

  EXPECT_NE(first.lock(), nullptr) << "a paint of the old frame may still be under way";
  EXPECT_NE(slotValue(texture_ids::picture).image, first.lock());
  EXPECT_TRUE(testing::processEventsUntil([&] { return first.expired(); }, 2000))
      << "the replaced frame was never released";
  EXPECT_EQ(slotValue(texture_ids::picture).image->pixelColor(0, 0), QColor(2, 2, 2, 255));
}

TEST_F(FrameSender, FramesForUnregisteredSlotsAreFreedAndShowNothing) {
  // AddressSanitizer's leak check sees a buffer that is not freed.
  sendFrameToRenderer(textures.channel, texture_ids::count, rgbaFrame(4, 4, {0, 0, 0, 0}), 4, 4);
  sendFrameToRenderer(textures.channel, -1, rgbaFrame(4, 4, {0, 0, 0, 0}), 4, 4);
  // TearDown shuts the textures down once more, so shutdownTextures has to cope with slots that
  // are already gone.
  shutdownTextures(textures.channel);
  sendFrameToRenderer(textures.channel, texture_ids::picture, rgbaFrame(4, 4, {0, 0, 0, 0}), 4, 4);
  EXPECT_EQ(textures.registry.find(texture_ids::picture), nullptr);
}

TEST_F(FrameSender, ARefusedFrameIsLoggedAndTheSlotKeepsItsImage) {
  sendFrameToRenderer(textures.channel, texture_ids::vectorscope, rgbaFrame(256, 256, {5, 5, 5, 5}),
                      256, 256);
  // Copied on purpose: a reference would follow the slot and the comparison below would always
  // hold.
  const TextureSlot before = slotValue(texture_ids::vectorscope);
  testing::LogWatch log;
  // The buffer is far shorter than 256 x 256 x 4 bytes.
  sendFrameToRenderer(textures.channel, texture_ids::vectorscope, rgbaFrame(16, 16, {9, 9, 9, 9}),
                      256, 256);
  EXPECT_EQ(slotValue(texture_ids::vectorscope), before);
  EXPECT_TRUE(
      log.has(core::LogLevel::error, core::LogServices::textures, "Could not show a frame: "))
      << log.dump();
}

TEST_F(FrameSender, WatchersOfTheSlotAreToldOfEachFrame) {
  // Holds copies of the slots, so the first image stays alive and can be read after the second has
  // replaced it.
  std::vector<TextureSlot> seen;
  const core::Subscription watch = textures.registry.watch(
      texture_ids::diamond, [&](const TextureSlot& slot) { seen.push_back(slot); });
  sendFrameToRenderer(textures.channel, texture_ids::diamond,
                      rgbaFrame(256, 256, {200, 100, 50, 255}), 256, 256);
  sendFrameToRenderer(textures.channel, texture_ids::diamond, rgbaFrame(256, 256, {0, 0, 255, 255}),
                      256, 256);
  // Two entries for two frames also show that watch does not report the slot's present value when
  // it starts.
  ASSERT_EQ(seen.size(), 2u) << "one change per frame";
  EXPECT_EQ(seen[0].image->pixelColor(128, 128), QColor(200, 100, 50, 255));
  EXPECT_EQ(seen[1], slotValue(texture_ids::diamond));
  // Watching a slot that is not registered does not throw; it gives a subscription that is not
  // active.
  EXPECT_FALSE(textures.registry.watch(texture_ids::count, [](const TextureSlot&) {}).isActive());
}

}  // namespace
}  // namespace nrv::imaging
