// A test with texture slots of its own, registered as at start-up and emptied after it.
#pragma once

#include <gtest/gtest.h>

#include "core/state/ui_state.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging::testing {

class RegisteredTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useTemporaryHome();
    core::Observable<core::UIState> uiState;
    ASSERT_TRUE(initializeRenderer(textures.channel, uiState));
  }
  void TearDown() override { shutdownTextures(textures.channel); }

  TestTextures textures;
};

}  // namespace nrv::imaging::testing
