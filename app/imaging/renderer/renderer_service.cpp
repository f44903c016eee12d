/*
 * Starts the renderer once, reports the outcome to the log and the UI state, and reads the colour
 * of single pixels. Start-up runs on first need, from isInitialized or readPixelColor: it opens
 * the library, hooks up its log, then loads the live and the reference program. libraryOpened_
 * means calls can be made, while initialized_ means both programs loaded. The pixel buffers also
 * mark shutdown, since a read finds them empty after the release. No lock is taken, so calls must
 * not overlap.
 */
#include "imaging/renderer/renderer_service.h"

#include <exception>

#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/renderer/renderer_log_relay.h"

namespace nrv::imaging {
namespace {

// These must equal the span extents that getPixelData declares, or readPixelColor does not
// compile.
constexpr std::size_t pixelRgbaBytes = 4;
constexpr std::size_t pixelYuvBytes = 3;

}  // namespace

RendererService::RendererService(std::filesystem::path folder, std::string name)
    : library_(std::move(folder), std::move(name)) {}

void RendererService::initRenderer() {
  if (stateBuilt_) {
    return;
  }
  // Set before the attempt, so a failed start is not repeated: later calls return at once and
  // initialized_ stays false.
  stateBuilt_ = true;
  initialized_ = false;
  pixelRgba_ = NativeBuffer::allocateZeroed(pixelRgbaBytes);
  pixelYuv_ = NativeBuffer::allocateZeroed(pixelYuvBytes);
  try {
    library_.open();
    // Set as soon as the library is open. If a later step fails, pixel reads are still attempted
    // although initialized_ is false.
    libraryOpened_ = true;
    // Comes before the programs are loaded, so that lines the library logs while loading them
    // reach the application's log.
    library_.setLogCallbacks(relayRendererLogUtf8, relayRendererLogUtf16);
    loadPrograms();
  } catch (const std::exception& error) {
    // A missing library or export (the loader's text), or a code the library does not define.
    core::logService().logFatal(std::string("Could not load the renderer: ") + error.what(),
                                core::LogServices::gfx);
  }
}

void RendererService::loadPrograms() {
  // The secondary program is only tried once the main one has built.
  if (loadProgram(RendererInstance::live, "main") &&
      loadProgram(RendererInstance::reference, "secondary")) {
    core::logService().logSuccess("Initialized Renderer", core::LogServices::gfx);
    initialized_ = true;
  }
}

bool RendererService::loadProgram(RendererInstance instance, const std::string& which) {
  const nrv_rocl_result_e result = library_.loadProgram(instance);
  if (result != nrv_rocl_res_ok) {
    core::logService().logFatal("Error when loading the " + which +
                                    " frame renderer program: " + rendererResultText(result),
                                core::LogServices::gfx);
    return false;
  }
  return true;
}

// More than a getter: the first call may open the library and load both programs.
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

// stateBuilt_ stays true, so initRenderer does not allocate the pixel buffers again and later
// reads return a default colour. The library itself stays loaded.
void RendererService::releaseRendererResources() {
  pixelRgba_ = NativeBuffer();
  pixelYuv_ = NativeBuffer();
  core::logService().logSuccess("Released GPU Memory.", core::LogServices::gfx);
  lut_ = NativeBuffer();
  core::logService().logSuccess("Released LUT.", core::LogServices::gfx);
  colorMap_ = NativeBuffer();
  core::logService().logSuccess("Released ColorMap.", core::LogServices::gfx);
}

core::PixelColor RendererService::readPixelColor(std::uint32_t x, std::uint32_t y,
                                                 RendererInstance instance) {
  initRenderer();
  // Without the library (logged at start-up) or after shutdown there is nothing to read.
  if (!libraryOpened_ || pixelRgba_.empty() || pixelYuv_.empty()) {
    return {};
  }
  const auto logFailure = [x, y](const std::string& reason) {
    core::logService().logError("Error when getting color at pixel " + std::to_string(x) + " " +
                                    std::to_string(y) + ": " + reason,
                                core::LogServices::gfx);
  };
  // Both buffers are members reused by every read, so the colour is copied out before returning.
  std::uint8_t* rgba = pixelRgba_.data();
  std::uint8_t* yuv = pixelYuv_.data();
  try {
    const nrv_rocl_result_e result = library_.getPixelData(
        instance, x, y, std::span<std::uint8_t, pixelRgbaBytes>(rgba, pixelRgbaBytes),
        std::span<std::uint8_t, pixelYuvBytes>(yuv, pixelYuvBytes));
    // Having no frame yet is an expected state and is not logged, unlike other failures.
    if (result != nrv_rocl_res_ok && result != nrv_rocl_res_no_frame) {
      logFailure(rendererResultText(result));
    }
  } catch (const std::exception& error) {
    logFailure(error.what());
  }
  return core::PixelColor{rgba[0], rgba[1], rgba[2], rgba[3], yuv[0], yuv[1], yuv[2]};
}

}  // namespace nrv::imaging
