#pragma once
// Where a capture service of a device library finds its libraries. Shared by the DeckLink and
// camera services; tests point them at their own.
#include <filesystem>

#include "native/native_library.h"

namespace nrv::input {

struct CaptureServiceOptions {
  std::filesystem::path libraryFolder = native::programLibraryFolder();
  std::filesystem::path rendererLibraryFolder = native::programLibraryFolder();
};

}  // namespace nrv::input
