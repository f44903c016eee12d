#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/observable/observable.h"
#include "core/state/color_picker_data.h"
#include "core/state/ui_state.h"
#include "imaging/renderer/native_buffer.h"
#include "imaging/renderer/render_request.h"
#include "imaging/renderer/renderer_library.h"

namespace nrv::imaging {

// The application's side of the renderer: loads both programs, owns the native buffers that
// are handed to the library (LUT, colour map, the read-back bytes) and releases them at
// shutdown. The program owns one for the run. UI thread only; workers that render keep a
// RendererLibrary of their own.
class RendererService {
 public:
  // The library lib<name>.so in folder; by default the bin folder beside the program.
  explicit RendererService(std::filesystem::path folder = native::programLibraryFolder(),
                           std::string name = rendererLibraryName);
  RendererService(const RendererService&) = delete;
  RendererService& operator=(const RendererService&) = delete;

  // Builds the renderer state at the first call: registers the log relay and loads the live
  // and the reference program. A missing library or export is logged as fatal and leaves the
  // renderer uninitialised. Later calls do nothing.
  void initRenderer();
  // True once both programs loaded (builds the state first if needed).
  bool isInitialized();

  // The start-up step "initialize_gpu": status and log lines, and whether the renderer is
  // initialised.
  bool checkGpuAndRenderer(core::Observable<core::UIState>& uiState);
  // Frees the read-back, LUT and colour-map buffers, with a log line for each.
  void releaseRendererResources();

  // Reads one pixel of the instance's last frame into the read-back buffers and returns the
  // bytes they hold then, whatever the result (zeros before the first frame).
  core::PixelColor readPixelColor(std::uint32_t x, std::uint32_t y, RendererInstance instance);

  // The LUT table and colour-map stops last handed to the library stay here until replaced
  // or released.
  void holdLut(NativeBuffer table) { lut_ = std::move(table); }
  const NativeBuffer& heldLut() const { return lut_; }
  void holdColorMap(NativeBuffer stops) { colorMap_ = std::move(stops); }
  const NativeBuffer& heldColorMap() const { return colorMap_; }

  RendererLibrary& library() { return library_; }

 private:
  void loadPrograms();
  bool loadProgram(RendererInstance instance, const std::string& which);

  RendererLibrary library_;
  bool stateBuilt_ = false;
  bool libraryOpened_ = false;
  bool initialized_ = false;
  NativeBuffer lut_;
  NativeBuffer colorMap_;
  NativeBuffer pixelRgba_;  // 4 bytes, reused by every read-back
  NativeBuffer pixelYuv_;   // 3 bytes
};

}  // namespace nrv::imaging
