/*
 * Runs the texture start-up and shutdown steps against a real channel and registry, then checks
 * what they leave in the slot table, the UI state and the log. The cases follow the life of the
 * table: a first run, a repeated run, a run refused halfway, and the shutdown. Each log check
 * relies on a LogWatch that is made before the run it is about.
 */
#include "imaging/textures/texture_startup.h"

#include <gtest/gtest.h>

#include <set>

#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {
namespace {

using core::LogLevel;
using core::LogServices;

// googletest builds a new fixture for each test, so slots, texture ids and the texturesInitialized
// flag never carry over from one test to the next.
class TextureStartup : public ::testing::Test {
 protected:
  testing::TestTextures textures;
  core::Observable<core::UIState> uiState;
};

TEST_F(TextureStartup, RegistersTwentyEmptySlotsWithTheirOwnTextures) {
  testing::LogWatch log;
  ASSERT_TRUE(initializeRenderer(textures.channel, uiState));

  // A set drops duplicates, so a size of 20 after the loop proves that no two slots share a
  // texture id.
  std::set<int> textureIds;
  for (int slot = 0; slot < texture_ids::count; ++slot) {
    const auto* holder = textures.registry.find(slot);
    ASSERT_NE(holder, nullptr) << "slot " << slot;
    EXPECT_EQ(holder->value().width, 0);
    EXPECT_EQ(holder->value().height, 0);
    EXPECT_EQ(holder->value().image, nullptr);
    textureIds.insert(holder->value().id);
    EXPECT_TRUE(textures.channel.isRegistered(slot));
  }
  EXPECT_EQ(textureIds.size(), 20u);
  // Slots run from 0 to 19, which makes 20 the first number outside the table.
  EXPECT_EQ(textures.registry.find(texture_ids::count), nullptr);
  EXPECT_TRUE(uiState.value().texturesInitialized);
  // The step sets this text before it registers anything and sets no other on success, so it is
  // still there afterwards.
  EXPECT_EQ(uiState.value().statusText, "Initializing renderer...");
  EXPECT_FALSE(uiState.value().isStatusError);
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::textures, "Initializing textures..."))
      << log.dump();
  EXPECT_TRUE(log.has(LogLevel::success, LogServices::textures, "Initialized textures."))
      << log.dump();
}

TEST_F(TextureStartup, ASecondRunRegistersNothingAndStillReportsSuccess) {
  ASSERT_TRUE(initializeRenderer(textures.channel, uiState));
  const auto* firstHolder = textures.registry.find(0);
  // Made after the first run, so that the "Initializing textures..." line of that run cannot upset
  // the check for its absence below.
  testing::LogWatch log;
  EXPECT_TRUE(initializeRenderer(textures.channel, uiState));
  // An unchanged address shows that the second run did not replace the holder, so a watch on it
  // would still be attached.
  EXPECT_EQ(textures.registry.find(0), firstHolder);
  EXPECT_FALSE(log.has(LogLevel::info, LogServices::textures, "Initializing textures..."));
  EXPECT_TRUE(log.has(LogLevel::success, LogServices::textures, "Initialized textures."));
  // The free function asks isRegistered first and answers false; calling the channel's own
  // registerTexture for slot 5 would throw instead.
  EXPECT_FALSE(registerTexture(textures.channel, 5)) << "a registered slot is not registered again";
}

TEST_F(TextureStartup, ARefusedRegistrationFailsTheStepAndKeepsTheSlotsBeforeIt) {
  // Slot 7 already has a texture (the channel lists it in the one slot table), so registering
  // it again fails.
  textures.channel.registerTexture(7);
  testing::LogWatch log;
  EXPECT_FALSE(initializeRenderer(textures.channel, uiState));

  EXPECT_EQ(uiState.value().statusText,
            "ERROR initializing renderer:\ntexture slot 7 already has a texture.");
  EXPECT_TRUE(uiState.value().isStatusError);
  EXPECT_FALSE(uiState.value().texturesInitialized);
  const auto fatal =
      log.find(LogLevel::fatal, LogServices::textures, "Failed initializing textured");
  ASSERT_TRUE(fatal.has_value()) << log.dump();
  // The log entry carries the exception's own text as well as the fixed message, so the slot at
  // fault can be read from the log.
  EXPECT_NE(fatal->text.find("texture slot 7 already has a texture."), std::string::npos);
  EXPECT_FALSE(log.has(LogLevel::success, LogServices::textures, "Initialized textures."));
  // Slots 0 to 6 come from the loop and 7 from the call above. The loop ends at the throw, so 8 to
  // 19 are never tried, and nothing is rolled back.
  EXPECT_EQ(textures.registry.registeredSlots(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TextureStartup, ShutdownUnregistersEverySlotAndEmptiesTheRegistry) {
  ASSERT_TRUE(initializeRenderer(textures.channel, uiState));
  shutdownTextures(textures.channel);
  EXPECT_TRUE(textures.registry.registeredSlots().empty());
  for (int slot = 0; slot < texture_ids::count; ++slot) {
    EXPECT_FALSE(textures.channel.isRegistered(slot)) << "slot " << slot;
  }
  // With nothing registered it does nothing.
  shutdownTextures(textures.channel);
}

}  // namespace
}  // namespace nrv::imaging
