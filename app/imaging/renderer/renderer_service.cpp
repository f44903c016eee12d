#include "imaging/renderer/renderer_service.h"

#include <exception>

#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/renderer/renderer_log_relay.h"

namespace nrv::imaging {
namespace {

constexpr std::size_t pixelRgbaBytes = 4;
constexpr std::size_t pixelYuvBytes = 3;

}  // namespace

RendererService::RendererService(std::filesystem::path libraryPath) : library_(std::move(libraryPath)) {}

void RendererService::initRenderer() {
  if (stateBuilt_) {
    return;
  }
  stateBuilt_ = true;
  initialized_ = false;
  pixelRgba_ = NativeBuffer::allocateZeroed(pixelRgbaBytes);
  pixelYuv_ = NativeBuffer::allocateZeroed(pixelYuvBytes);
  try {
    library_.open();
    libraryOpened_ = true;
    library_.setLogCallbacks(relayRendererLogUtf8, relayRendererLogUtf16);
    loadPrograms();
  } catch (const std::exception& error) {
    // A missing library or export, or a code the library does not define.
    core::logService().logFatal(error.what(), core::LogServices::gfx);
  }
}

void RendererService::loadPrograms() {
  const nrv_rocl_result_e main = library_.loadProgram(RendererInstance::live);
  if (main != nrv_rocl_res_ok) {
    core::logService().logFatal("Error when loading the main frame renderer program: " + rendererResultText(main),
                                core::LogServices::gfx);
    return;
  }
  const nrv_rocl_result_e secondary = library_.loadProgram(RendererInstance::reference);
  if (secondary != nrv_rocl_res_ok) {
    core::logService().logFatal(
        "Error when loading the secondary frame renderer program: " + rendererResultText(secondary),
        core::LogServices::gfx);
    return;
  }
  core::logService().logSuccess("Initialized Renderer", core::LogServices::gfx);
  initialized_ = true;
}

bool RendererService::isInitialized() {
  initRenderer();
  return initialized_;
}

bool RendererService::checkGpuAndRenderer(core::Observable<core::UIState>& uiState) {
  core::setStatus(uiState, "Checking GPU and Renderer...");
  core::logService().logInfo("Checking GPU and Renderer...", core::LogServices::gfx);
  if (!isInitialized()) {
    core::setStatus(uiState, "error initializing renderer.", true);
    core::logService().logFatal("Failed to initialize renderer.", core::LogServices::gfx);
  }
  return initialized_;
}

void RendererService::releaseRendererResources() {
  pixelRgba_ = NativeBuffer();
  pixelYuv_ = NativeBuffer();
  core::logService().logSuccess("Released GPU Memory.", core::LogServices::gfx);
  lut_ = NativeBuffer();
  core::logService().logSuccess("Released LUT.", core::LogServices::gfx);
  colorMap_ = NativeBuffer();
  core::logService().logSuccess("Released ColorMap.", core::LogServices::gfx);
}

core::PixelColor RendererService::readPixelColor(std::uint32_t x, std::uint32_t y, RendererInstance instance) {
  initRenderer();
  // Without the library (logged at start-up) or after shutdown there is nothing to read.
  if (!libraryOpened_ || pixelRgba_.empty() || pixelYuv_.empty()) {
    return {};
  }
  const auto logFailure = [x, y](const std::string& reason) {
    core::logService().logError(
        "Error when getting color at pixel " + std::to_string(x) + " " + std::to_string(y) + ": " + reason,
        core::LogServices::gfx);
  };
  std::uint8_t* rgba = pixelRgba_.data();
  std::uint8_t* yuv = pixelYuv_.data();
  try {
    const nrv_rocl_result_e result = library_.getPixelData(instance, x, y, std::span<std::uint8_t, pixelRgbaBytes>(rgba, pixelRgbaBytes),
                                                           std::span<std::uint8_t, pixelYuvBytes>(yuv, pixelYuvBytes));
    if (result != nrv_rocl_res_ok && result != nrv_rocl_res_no_frame) {
      logFailure(rendererResultText(result));
    }
  } catch (const std::exception& error) {
    logFailure(error.what());
  }
  return core::PixelColor{rgba[0], rgba[1], rgba[2], rgba[3], yuv[0], yuv[1], yuv[2]};
}

RendererService& rendererService() {
  static RendererService service(defaultRendererLibraryPath());
  return service;
}

}  // namespace nrv::imaging
