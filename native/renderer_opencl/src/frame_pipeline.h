// The device side of one renderer instance: its queue and kernels, the device buffers it
// keeps across frames, and the snapshot of the last frame for the pixel read-back.
// Not thread-safe: the owning RendererInstance serialises every call.
#pragma once

#include "caller_memory.h"
#include "device_buffer.h"
#include "frame_params_builder.h"
#include "instance_settings.h"
#include "kernel_launch.h"
#include "pass_timer.h"
#include "render_request.h"
#include "renderer_program.h"
#include "scope_tables.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

namespace nrv::renderer {

struct PixelReading {
  std::array<uint8_t, 4> rgba{};
  std::array<uint8_t, 3> yuv{};
};

class FramePipeline {
 public:
  explicit FramePipeline(std::shared_ptr<const RendererProgram> program);

  // Renders every wanted output of the request; returns once they are all in the
  // caller's buffers. Throws RendererError; the queue is drained before it leaves.
  void render(const RenderRequest& request, const InstanceSettings& settings);

  // Throws RendererError(no_frame) before the first successful render and
  // RendererError(invalid_coordinates) outside the last frame.
  PixelReading readPixel(uint32_t x, uint32_t y);

 private:
  struct Kernels {
    ClKernel frame;  // the row and waveform passes in one launch
    ClKernel rows;
    ClKernel waveforms;
    ClKernel mergeWaveformBands;
    ClKernel colorWaveforms;
    ClKernel colorSquares;
    ClKernel peaking;
    ClKernel copyFrame;
    ClKernel readPixel;
  };

  // The caller's images as buffers, in OutputBuffers order; null where not wanted.
  using OutputImages = std::array<cl_mem, CallerMemory::maxOutputs>;

  void uploadSettings(const InstanceSettings& settings);
  void prepareScopeTables(int width, int tileColumns);
  // Working buffers of one render's passes; null where a pass is not run.
  struct PassBuffers {
    cl_mem luma = nullptr;
    cl_mem signal = nullptr;
    cl_mem overlay = nullptr;
    cl_mem parade = nullptr;
    cl_mem squares = nullptr;
    cl_mem nextChunk = nullptr;  // the row pass's shared chunk counter
  };

  PassBuffers preparePassBuffers(const FrameParams& params);
  // The row pass (pixel images, square scopes) and the waveform pass.
  void runScopePasses(cl_mem frame, const FrameParams& params, const OutputImages& images,
                      const PassBuffers& buffers);
  void runWaveformColoring(const FrameParams& params, const OutputImages& images);
  void runSquareColoring(const FrameParams& params, const OutputImages& images,
                         const PassBuffers& buffers);
  // Launches a kernel, timed as `pass`. Its event becomes the producer of the caller's
  // images in `slots`, the ones it writes: their maps need wait for nothing else.
  void launchPass(cl_kernel kernel, Range range, WorkGroups groups, const char* pass,
                  std::initializer_list<size_t> slots = {});
  void keepSnapshot(cl_mem frame, const FrameParams& params);

  std::shared_ptr<const RendererProgram> program_;
  ClQueue queue_;
  ClQueue deliveryQueue_;  // maps the caller's images while later launches run
  Kernels kernels_;
  CallerMemory caller_;

  // Settings on the device, with the versions they came from.
  DeviceBuffer lut_;
  DeviceBuffer stopLumas_;
  DeviceBuffer stopColors_;
  uint64_t lutVersion_ = 0;
  uint64_t falseColorVersion_ = 0;

  // Waveform geometry of the last frame width.
  std::optional<ScopeTables> tables_;
  DeviceBuffer columns_;
  DeviceBuffer foldedColumns_;
  DeviceBuffer overlayRanges_;
  DeviceBuffer paradeRanges_;
  DeviceBuffer paradeSlots_;
  DeviceBuffer paradeColumns_;

  // Working memory of the passes.
  DeviceBuffer overlayHistograms_;
  DeviceBuffer paradeHistograms_;
  DeviceBuffer squareHistograms_;
  DeviceBuffer rowChunkCounter_;
  DeviceBuffer lumaPlane_;
  DeviceBuffer signalPlane_;

  PassTimer timer_;
  // This render's last launch writing each caller image, in OutputBuffers order.
  CallerMemory::Producers producers_;

  // The last frame, for readPixel.
  DeviceBuffer snapshot_;
  DeviceBuffer pixelResult_;
  std::optional<FrameParams> snapshotParams_;
};

}  // namespace nrv::renderer
