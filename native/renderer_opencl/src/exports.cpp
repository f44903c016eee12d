// The C boundary. Each export checks nothing itself beyond what it must to stay safe: the
// work is done in the library's classes, and every failure, expected or not, comes back
// as a result code with a log entry. No exception crosses this file.
#include "nrv_renderer_opencl.h"

#include "frame_layout.h"
#include "log_sink.h"
#include "render_request.h"
#include "renderer.h"
#include "renderer_error.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>

using nrv::renderer::LogLevel;
using nrv::renderer::Renderer;
using nrv::renderer::RendererError;

namespace {

// Runs `work`; turns exceptions into result codes and log entries. Codes in `quiet` are
// answers rather than faults and are not logged.
template <typename Work>
nrv_rocl_result_e guarded(const char* function, Work&& work,
                          nrv_rocl_result_e quiet1 = nrv_rocl_res_ok,
                          nrv_rocl_result_e quiet2 = nrv_rocl_res_ok) noexcept {
  nrv_rocl_result_e code = nrv_rocl_res_error;
  std::string message;
  try {
    work();
    return nrv_rocl_res_ok;
  } catch (const RendererError& e) {
    code = e.code();
    message = e.what();
  } catch (const std::bad_alloc&) {
    message = "Out of memory.";
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Unknown failure.";
  }
  if (code != quiet1 && code != quiet2) {
    try {
      nrv::renderer::logMessage(LogLevel::error, std::string(function) + " failed: " + message);
    } catch (...) {
      // Logging itself ran out of memory; the code still tells the caller.
    }
  }
  return code;
}

void clearImage(uint8_t* image, size_t bytes) {
  if (image != nullptr && bytes > 0) {
    std::memset(image, 0, bytes);
  }
}

// Clears every output unless the render succeeded, so a failed call never leaves stale
// pixels. Frame-sized images are cleared only for a valid frame size: for any other the
// library cannot know how large the caller's buffers are.
class ClearOutputsUnlessDone {
 public:
  ClearOutputsUnlessDone(const OutputBuffers& outputs, FrameSize size)
      : outputs_(outputs), size_(size) {}
  ~ClearOutputsUnlessDone() {
    if (done_) {
      return;
    }
    const size_t frameBytes = nrv::renderer::rgbaByteCount(size_);
    const size_t waveformBytes = NRV_ROCL_WAVEFORM_WIDTH * NRV_ROCL_WAVEFORM_HEIGHT * 4;
    const size_t squareBytes = NRV_ROCL_SQUARE_SCOPE_SIZE * NRV_ROCL_SQUARE_SCOPE_SIZE * 4;
    clearImage(outputs_.pRGBA, frameBytes);
    clearImage(outputs_.pFalseC, frameBytes);
    for (uint8_t* waveform : {outputs_.pWF, outputs_.pWFRgb, outputs_.pWFParade,
                              outputs_.pBlacklevel, outputs_.pYUVParade}) {
      clearImage(waveform, waveformBytes);
    }
    for (uint8_t* square : {outputs_.pVScope, outputs_.pChroma, outputs_.pDiamond}) {
      clearImage(square, squareBytes);
    }
  }
  ClearOutputsUnlessDone(const ClearOutputsUnlessDone&) = delete;
  ClearOutputsUnlessDone& operator=(const ClearOutputsUnlessDone&) = delete;
  void done() { done_ = true; }

 private:
  OutputBuffers outputs_;
  FrameSize size_;
  bool done_ = false;
};

}  // namespace

extern "C" {

NRV_ROCL_API nrv_rocl_result_e LoadProgram(uint8_t id) {
  return guarded("LoadProgram", [&] { Renderer::get().loadProgram(id); });
}

NRV_ROCL_API nrv_rocl_result_e setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                                               nrv_rocl_log_callback_utf16 utf16Callback) {
  return guarded("setLogCallbacks",
                 [&] { nrv::renderer::setLogCallbacks(utf8Callback, utf16Callback); });
}

NRV_ROCL_API nrv_rocl_result_e SetFalseColorMap(uint8_t id, const FalseColorStop* stops,
                                                uint32_t count) {
  return guarded("SetFalseColorMap",
                 [&] { Renderer::get().instance(id).setFalseColorMap(stops, count); });
}

NRV_ROCL_API nrv_rocl_result_e UpdateLUT(uint8_t id, const float* lut, uint32_t size) {
  return guarded("UpdateLUT", [&] { Renderer::get().instance(id).setLut(lut, size); });
}

NRV_ROCL_API nrv_rocl_result_e UpdateLUTIntensity(uint8_t id, float intensity) {
  return guarded("UpdateLUTIntensity",
                 [&] { Renderer::get().instance(id).setLutIntensity(intensity); });
}

NRV_ROCL_API nrv_rocl_result_e ToggleLUT(uint8_t id, bool enabled) {
  return guarded("ToggleLUT", [&] { Renderer::get().instance(id).setLutEnabled(enabled); });
}

NRV_ROCL_API nrv_rocl_result_e RenderPipeline(uint8_t id, const uint8_t* frame, FrameSize size,
                                              int32_t pixelFormat, OutputBuffers outputs,
                                              int32_t colorSpace, MaskRect mask,
                                              PeakingSettings peaking, ZebraSettings zebra) {
  return guarded("RenderPipeline", [&] {
    ClearOutputsUnlessDone clear(outputs, size);
    const auto request = nrv::renderer::makeRenderRequest(frame, size, pixelFormat, outputs,
                                                          colorSpace, mask, peaking, zebra);
    Renderer::get().instance(id).render(request);
    clear.done();
  });
}

NRV_ROCL_API nrv_rocl_result_e GetPixelData(uint8_t id, uint32_t x, uint32_t y, uint8_t* outRgba,
                                            uint8_t* outYuv) {
  return guarded(
      "GetPixelData",
      [&] {
        if (outRgba == nullptr || outYuv == nullptr) {
          nrv::renderer::fail(nrv_rocl_res_invalid_parameters, "The read-back buffers are null.");
        }
        const auto reading = Renderer::get().instance(id).readPixel(x, y);
        std::memcpy(outRgba, reading.rgba.data(), reading.rgba.size());
        std::memcpy(outYuv, reading.yuv.data(), reading.yuv.size());
      },
      nrv_rocl_res_no_frame, nrv_rocl_res_invalid_coordinates);
}

NRV_ROCL_API nrv_rocl_result_e RenderThumbnail(const uint8_t* source, FrameSize sourceSize,
                                               uint8_t* destination, FrameSize destinationSize,
                                               int32_t pixelFormat, uint32_t colorSpace) {
  return guarded("RenderThumbnail", [&] {
    ClearOutputsUnlessDone clear(OutputBuffers{destination}, destinationSize);
    Renderer& renderer = Renderer::get();
    nrv::renderer::ThumbnailRequest request{source,      sourceSize,
                                            destination, destinationSize,
                                            pixelFormat, static_cast<int32_t>(colorSpace)};
    const auto checked = nrv::renderer::checkThumbnailRequest(request);
    renderer.thumbnails().render(renderer.program(), request, checked);
    clear.done();
  });
}

}  // extern "C"
