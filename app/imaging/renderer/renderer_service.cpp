#include "imaging/renderer/renderer_service.h"

#include <exception>

#include "imaging/renderer/renderer_codes.h"
#include "imaging/renderer/renderer_log.h"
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
    logRendererLine(core::LogLevel::fatal, error.what());
  }
}

void RendererService::loadPrograms() {
  const nrv_rocl_result_e main = library_.loadProgram(RendererInstance::live);
  if (main != nrv_rocl_res_ok) {
    logRendererLine(core::LogLevel::fatal,
                    "Error when loading the main frame renderer program: " + rendererResultText(main));
    return;
  }
  const nrv_rocl_result_e secondary = library_.loadProgram(RendererInstance::reference);
  if (secondary != nrv_rocl_res_ok) {
    logRendererLine(core::LogLevel::fatal,
                    "Error when loading the secondary frame renderer program: " + rendererResultText(secondary));
    return;
  }
  logRendererLine(core::LogLevel::success, "Initialized Renderer");
  initialized_ = true;
}

bool RendererService::isInitialized() {
  initRenderer();
  return initialized_;
}

bool RendererService::checkGpuAndRenderer(const StatusSetter& setStatus) {
  setStatus("Checking GPU and Renderer...", false);
  logRendererLine(core::LogLevel::info, "Checking GPU and Renderer...");
  if (!isInitialized()) {
    setStatus("error initializing renderer.", true);
    logRendererLine(core::LogLevel::fatal, "Failed to initialize renderer.");
  }
  return initialized_;
}

void RendererService::releaseRendererResources() {
  pixelRgba_ = NativeBuffer();
  pixelYuv_ = NativeBuffer();
  logRendererLine(core::LogLevel::success, "Released GPU Memory.");
  lut_ = NativeBuffer();
  logRendererLine(core::LogLevel::success, "Released LUT.");
  colorMap_ = NativeBuffer();
  logRendererLine(core::LogLevel::success, "Released ColorMap.");
}

PixelColor RendererService::readPixelColor(std::uint32_t x, std::uint32_t y, RendererInstance instance) {
  initRenderer();
  // Without the library (logged at start-up) or after shutdown there is nothing to read.
  if (libraryOpened_ && !pixelRgba_.empty() && !pixelYuv_.empty()) {
    try {
      const nrv_rocl_result_e result =
          library_.getPixelData(instance, x, y, std::span<std::uint8_t, pixelRgbaBytes>(pixelRgba_.data(), pixelRgbaBytes),
                                std::span<std::uint8_t, pixelYuvBytes>(pixelYuv_.data(), pixelYuvBytes));
      if (result != nrv_rocl_res_ok && result != nrv_rocl_res_no_frame) {
        logRendererLine(core::LogLevel::error, "Error when getting color at pixel " + std::to_string(x) + " " +
                                                   std::to_string(y) + ": " + rendererResultText(result));
      }
    } catch (const std::exception& error) {
      logRendererLine(core::LogLevel::error, "Error when getting color at pixel " + std::to_string(x) + " " +
                                                 std::to_string(y) + ": " + error.what());
    }
  }
  if (pixelRgba_.empty() || pixelYuv_.empty()) {
    return {};
  }
  const std::uint8_t* rgba = pixelRgba_.data();
  const std::uint8_t* yuv = pixelYuv_.data();
  return PixelColor{rgba[0], rgba[1], rgba[2], rgba[3], yuv[0], yuv[1], yuv[2]};
}

RendererService& rendererService() {
  static RendererService service(defaultRendererLibraryPath());
  return service;
}

}  // namespace nrv::imaging
