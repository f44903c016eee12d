#pragma once
// Where a capture service of a device library finds its libraries, and which state holders it
// updates. Shared by the DeckLink and camera services; tests point them at their own.
#include <filesystem>

#include "core/state/state_holders.h"
#include "native/native_library.h"

namespace nrv::input {

struct CaptureServiceOptions {
  std::filesystem::path libraryFolder = native::programLibraryFolder();
  std::filesystem::path rendererLibraryFolder = native::programLibraryFolder();
  core::StateHolders* holders = nullptr;  // null: the application's
};

}  // namespace nrv::input
