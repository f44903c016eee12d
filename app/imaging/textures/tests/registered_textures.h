// Tests with texture slots of their own, registered as at start-up and emptied after each test;
// and the same with the renderer service of this build, as the reference renders need it.
#pragma once

#include <gtest/gtest.h>

#include "core/state/ui_state.h"
#include "imaging/renderer/renderer_service.h"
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

// The renderer started on the main thread first (as "initialize_gpu" does before any worker
// renders), then a renderer service whose two programs are loaded.
class RendererAndTexturesTest : public RegisteredTexturesTest {
 protected:
  static void SetUpTestSuite() { startRendererOnMainThread(); }
  void SetUp() override {
    ASSERT_TRUE(rendererLibraryBuilt()) << missingRendererText();
    // The reference instance renders only once its program is loaded, as at start-up.
    ASSERT_TRUE(service_.isInitialized());
    RegisteredTexturesTest::SetUp();
  }

  RendererService service_{builtLibraryFolder()};
};

}  // namespace nrv::imaging::testing
