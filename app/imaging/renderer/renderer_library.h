#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_request.h"
#include "native/native_library.h"
#include "nrv_renderer_opencl.h"

namespace nrv::imaging {

inline constexpr const char* rendererLibraryName = "norvantapro_renderer_opencl";

// The one binding of libnorvantapro_renderer_opencl.so. The library is opened at the first
// call and stays loaded until the process ends; each export is looked up at its first call
// and kept. Every call returns the library's result mapped strictly (an unknown code throws
// core::ArgumentError), and throws native::NativeLibraryError or native::NativeExportError, with
// the loader's text, when the library or the export is missing. Calls that pass buffers check their
// lengths first: a buffer shorter than what the library would read or write is refused with an
// error log line and nrv_rocl_res_invalid_parameters, and the library is not called.
//
// One object may be used from several threads; each worker that renders usually keeps its
// own, as the library is shared by path.
class RendererLibrary {
 public:
  // Folder holds lib<name>.so; by default the bin folder beside the program.
  explicit RendererLibrary(std::filesystem::path folder = native::programLibraryFolder(),
                           std::string name = rendererLibraryName);
  ~RendererLibrary();
  RendererLibrary(const RendererLibrary&) = delete;
  RendererLibrary& operator=(const RendererLibrary&) = delete;

  // Opens the library now if it is not open yet; throws native::NativeLibraryError when it
  // cannot (and again at every later call).
  void open();

  nrv_rocl_result_e loadProgram(RendererInstance instance);
  nrv_rocl_result_e setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                                    nrv_rocl_log_callback_utf16 utf16Callback);
  nrv_rocl_result_e setFalseColorMap(RendererInstance instance,
                                     std::span<const FalseColorStop> stops);
  // The table holds edgeSize^3 R, G, B triples.
  nrv_rocl_result_e updateLut(RendererInstance instance, std::span<const float> table,
                              std::uint32_t edgeSize);
  nrv_rocl_result_e updateLutIntensity(RendererInstance instance, float intensity);
  nrv_rocl_result_e toggleLut(RendererInstance instance, bool enabled);
  nrv_rocl_result_e renderPipeline(RendererInstance instance, const RenderRequest& request,
                                   RenderOutputs& outputs);
  nrv_rocl_result_e getPixelData(RendererInstance instance, std::uint32_t x, std::uint32_t y,
                                 std::span<std::uint8_t, 4> rgba, std::span<std::uint8_t, 3> yuv);
  nrv_rocl_result_e renderThumbnail(std::span<const std::uint8_t> source, FrameSize sourceSize,
                                    std::span<std::uint8_t> destination, FrameSize destinationSize,
                                    nrv_rocl_pixfmt_e pixelFormat);

 private:
  struct Exports;
  Exports& exports();

  std::filesystem::path folder_;
  std::string name_;
  std::once_flag opened_;
  std::optional<std::string> openError_;  // set once, inside opened_
  std::unique_ptr<Exports> exports_;      // set once, inside opened_
};

}  // namespace nrv::imaging
