// A test whose texture slots are registered afresh, as at start-up, and emptied after it.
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
    shutdownTextures();
    core::Observable<core::UIState> uiState;
    ASSERT_TRUE(initializeRenderer(uiState));
  }
  void TearDown() override { shutdownTextures(); }
};

}  // namespace nrv::imaging::testing
