// What the program gives the capture services, made for one test.
#pragma once

#include "core/state/state_holders.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "input/sources/capture_service.h"

namespace nrv::input::testing {

// Texture slots and their channel, a renderer service on this build's library and the registry
// the services are listed in. Make it before the services and let it go after them.
struct CaptureTestServices {
  CaptureContext contextFor(core::StateHolders& holders) {
    return CaptureContext{holders, textures.channel, renderer, services};
  }

  imaging::testing::TestTextures textures;
  imaging::RendererService renderer{imaging::testing::builtLibraryFolder()};
  CaptureServiceRegistry services;
};

}  // namespace nrv::input::testing
