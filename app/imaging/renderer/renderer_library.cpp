// The only file that looks up the renderer library's exports.
#include "imaging/renderer/renderer_library.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <optional>

#include "imaging/renderer/buffer_checks.h"
#include "imaging/renderer/renderer_codes.h"
#include "core/log/log_service.h"

namespace nrv::imaging {
namespace {

// The library returns its codes as 32-bit integers; reading them as integers first lets an
// unknown code be reported instead of living on as an invalid enumerator.
using LoadProgramFn = std::uint32_t (*)(std::uint8_t);
using SetLogCallbacksFn = std::uint32_t (*)(nrv_rocl_log_callback_utf8, nrv_rocl_log_callback_utf16);
using SetFalseColorMapFn = std::uint32_t (*)(std::uint8_t, const FalseColorStop*, std::uint32_t);
using UpdateLutFn = std::uint32_t (*)(std::uint8_t, const float*, std::uint32_t);
using UpdateLutIntensityFn = std::uint32_t (*)(std::uint8_t, float);
using ToggleLutFn = std::uint32_t (*)(std::uint8_t, bool);
using RenderPipelineFn = std::uint32_t (*)(std::uint8_t, const std::uint8_t*, FrameSize, std::int32_t, OutputBuffers,
                                           std::int32_t, MaskRect, PeakingSettings, ZebraSettings);
using GetPixelDataFn = std::uint32_t (*)(std::uint8_t, std::uint32_t, std::uint32_t, std::uint8_t*, std::uint8_t*);
using RenderThumbnailFn = std::uint32_t (*)(const std::uint8_t*, FrameSize, std::uint8_t*, FrameSize, std::int32_t,
                                            std::uint32_t);

std::uint8_t idOf(RendererInstance instance) { return static_cast<std::uint8_t>(instance); }

nrv_rocl_result_e refuse(const std::string& call, const std::string& reason) {
  core::postLog(core::LogLevel::error, core::LogServices::gfx, call + " refused: " + reason);
  return nrv_rocl_res_invalid_parameters;
}

// One export, looked up by name at its first call.
template <typename Fn>
class LazyExport {
 public:
  explicit LazyExport(const char* name) : name_(name) {}

  Fn get(void* handle) {
    void* address = address_.load(std::memory_order_acquire);
    if (address == nullptr) {
      dlerror();
      address = dlsym(handle, name_);
      if (address == nullptr) {
        const char* reason = dlerror();
        throw RendererLibraryError(std::string("The renderer library has no function ") + name_ + ": " +
                                   (reason != nullptr ? reason : "the symbol is null"));
      }
      address_.store(address, std::memory_order_release);
    }
    return reinterpret_cast<Fn>(address);
  }

 private:
  const char* name_;
  std::atomic<void*> address_{nullptr};
};

}  // namespace

struct RendererLibrary::Exports {
  std::once_flag opened;
  void* handle = nullptr;
  std::optional<std::string> openError;

  LazyExport<LoadProgramFn> loadProgram{"LoadProgram"};
  LazyExport<SetLogCallbacksFn> setLogCallbacks{"setLogCallbacks"};
  LazyExport<SetFalseColorMapFn> setFalseColorMap{"SetFalseColorMap"};
  LazyExport<UpdateLutFn> updateLut{"UpdateLUT"};
  LazyExport<UpdateLutIntensityFn> updateLutIntensity{"UpdateLUTIntensity"};
  LazyExport<ToggleLutFn> toggleLut{"ToggleLUT"};
  LazyExport<RenderPipelineFn> renderPipeline{"RenderPipeline"};
  LazyExport<GetPixelDataFn> getPixelData{"GetPixelData"};
  LazyExport<RenderThumbnailFn> renderThumbnail{"RenderThumbnail"};
};

RendererLibrary::RendererLibrary(std::filesystem::path libraryPath)
    : path_(std::move(libraryPath)), exports_(std::make_unique<Exports>()) {}

// The library is never closed: its log callbacks and kernels stay in use until the process ends.
RendererLibrary::~RendererLibrary() = default;

void RendererLibrary::open() {
  std::call_once(exports_->opened, [this] {
    exports_->handle = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (exports_->handle == nullptr) {
      const char* reason = dlerror();
      exports_->openError = "Could not open the renderer library " + path_.string() + ": " +
                            (reason != nullptr ? reason : "unknown reason");
    }
  });
  if (exports_->openError) {
    throw RendererLibraryError(*exports_->openError);
  }
}

nrv_rocl_result_e RendererLibrary::loadProgram(RendererInstance instance) {
  open();
  return parseRendererResult(exports_->loadProgram.get(exports_->handle)(idOf(instance)));
}

nrv_rocl_result_e RendererLibrary::setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                                                   nrv_rocl_log_callback_utf16 utf16Callback) {
  open();
  return parseRendererResult(exports_->setLogCallbacks.get(exports_->handle)(utf8Callback, utf16Callback));
}

nrv_rocl_result_e RendererLibrary::setFalseColorMap(RendererInstance instance, std::span<const FalseColorStop> stops) {
  if (stops.size() > NRV_ROCL_MAX_FALSE_COLOR_STOPS) {
    return refuse("SetFalseColorMap", "a map of " + std::to_string(stops.size()) + " stops is longer than " +
                                          std::to_string(NRV_ROCL_MAX_FALSE_COLOR_STOPS) + ".");
  }
  open();
  return parseRendererResult(exports_->setFalseColorMap.get(exports_->handle)(
      idOf(instance), stops.data(), static_cast<std::uint32_t>(stops.size())));
}

nrv_rocl_result_e RendererLibrary::updateLut(RendererInstance instance, std::span<const float> table,
                                             std::uint32_t edgeSize) {
  if (auto reason = checkLut(table.size(), edgeSize)) {
    return refuse("UpdateLUT", *reason);
  }
  open();
  return parseRendererResult(exports_->updateLut.get(exports_->handle)(idOf(instance), table.data(), edgeSize));
}

nrv_rocl_result_e RendererLibrary::updateLutIntensity(RendererInstance instance, float intensity) {
  open();
  return parseRendererResult(exports_->updateLutIntensity.get(exports_->handle)(idOf(instance), intensity));
}

nrv_rocl_result_e RendererLibrary::toggleLut(RendererInstance instance, bool enabled) {
  open();
  return parseRendererResult(exports_->toggleLut.get(exports_->handle)(idOf(instance), enabled));
}

nrv_rocl_result_e RendererLibrary::renderPipeline(RendererInstance instance, const RenderRequest& request,
                                                  RenderOutputs& outputs) {
  if (auto reason = checkFrameBuffer(request.frame, request.size, request.pixelFormat)) {
    return refuse("RenderPipeline", *reason);
  }
  if (auto reason = checkOutputBuffers(outputs, request.size)) {
    return refuse("RenderPipeline", *reason);
  }
  open();
  return parseRendererResult(exports_->renderPipeline.get(exports_->handle)(
      idOf(instance), request.frame.data(), request.size, static_cast<std::int32_t>(request.pixelFormat),
      outputs.pointers(), static_cast<std::int32_t>(request.colorSpace), request.mask, request.peaking,
      request.zebra));
}

nrv_rocl_result_e RendererLibrary::getPixelData(RendererInstance instance, std::uint32_t x, std::uint32_t y,
                                                std::span<std::uint8_t, 4> rgba, std::span<std::uint8_t, 3> yuv) {
  open();
  return parseRendererResult(
      exports_->getPixelData.get(exports_->handle)(idOf(instance), x, y, rgba.data(), yuv.data()));
}

nrv_rocl_result_e RendererLibrary::renderThumbnail(std::span<const std::uint8_t> source, FrameSize sourceSize,
                                                   std::span<std::uint8_t> destination, FrameSize destinationSize,
                                                   nrv_rocl_pixfmt_e pixelFormat) {
  if (auto reason = checkFrameBuffer(source, sourceSize, pixelFormat)) {
    return refuse("RenderThumbnail", *reason);
  }
  if (auto reason = checkRgbaImage(destination, destinationSize)) {
    return refuse("RenderThumbnail", *reason);
  }
  open();
  // Colour space 0: chosen by the frame size, as for every thumbnail.
  return parseRendererResult(exports_->renderThumbnail.get(exports_->handle)(
      source.data(), sourceSize, destination.data(), destinationSize, static_cast<std::int32_t>(pixelFormat),
      nrv_rocl_colorspace_none));
}

std::filesystem::path defaultRendererLibraryPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::current_path() : program.parent_path();
  return folder / "bin" / "libnorvantapro_renderer_opencl.so";
}

}  // namespace nrv::imaging
