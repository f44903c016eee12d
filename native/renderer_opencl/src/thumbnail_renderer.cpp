/*
 * Checks a thumbnail request, works out where the picture lands in the destination, and converts
 * it with a single kernel launch. checkThumbnailRequest has to run first: its byte count and
 * colour standard are inputs of render, which does not repeat the checks. The queue, kernel and
 * caller memory are kept between calls and remade when a different program is passed.
 */
#include "thumbnail_renderer.h"

#include "color_standard.h"
#include "frame_params_builder.h"
#include "kernel_launch.h"
#include "render_request.h"
#include "renderer_error.h"

// clang-format off
#include "frame_params.h"
// clang-format on

#include <algorithm>
#include <cmath>

namespace nrv::renderer {

// Both heights must be above zero. For 1920 x 1080 into 100 x 100 the source is the wider one, so
// the height becomes 56 (56.25 rounded) and top (100 - 56) / 2 = 22.
ContentRect fitContent(FrameSize source, FrameSize destination) {
  const double sourceAspect = static_cast<double>(source.width) / source.height;
  const double destinationAspect = static_cast<double>(destination.width) / destination.height;
  ContentRect rect{0, 0, destination.width, destination.height};
  if (std::abs(sourceAspect / destinationAspect - 1.0) <= 0.01) {
    return rect;
  }
  if (sourceAspect > destinationAspect) {
    // A very flat source could round to no rows at all: 4000 x 1 into 100 x 100 gives 0.025, which
    // is raised to 1.
    rect.height = std::max(1, static_cast<int>(std::lround(destination.width / sourceAspect)));
    rect.top = (destination.height - rect.height) / 2;
  } else {
    rect.width = std::max(1, static_cast<int>(std::lround(destination.height * sourceAspect)));
    rect.left = (destination.width - rect.width) / 2;
  }
  return rect;
}

CheckedThumbnail checkThumbnailRequest(const ThumbnailRequest& request) {
  // Sizes are checked before the byte count is computed from them.
  requireValidFrameSize(request.sourceSize, "Source size");
  requireValidFrameSize(request.destinationSize, "Destination size");
  CheckedThumbnail checked;
  checked.sourceBytes = requireFrameBytes(request.pixelFormat, request.sourceSize);
  if (request.source == nullptr || request.destination == nullptr) {
    fail(nrv_rocl_res_invalid_parameters, "The thumbnail's source or destination is null.");
  }
  if (!resolveColorStandard(request.colorSpace, request.sourceSize.width, request.sourceSize.height,
                            checked.standard)) {
    fail(nrv_rocl_res_invalid_parameters,
         "Colour space " + std::to_string(request.colorSpace) + " does not exist.");
  }
  return checked;
}

void ThumbnailRenderer::render(const std::shared_ptr<const RendererProgram>& program,
                               const ThumbnailRequest& request, const CheckedThumbnail& checked) {
  std::lock_guard lock(mutex_);
  // program_ is assigned last, so if a creation throws, the next call with this program starts
  // over.
  if (program_ != program) {
    caller_.reset();
    kernel_.reset();
    queue_.reset();
    queue_ = program->createQueue();
    kernel_ = program->createKernel("renderThumbnail");
    caller_ =
        std::make_unique<CallerMemory>(program->context(), program->device().usesHostMemoryInPlace);
    program_ = program;
  }
  // Declared after the lock, so it is destroyed while mutex_ is still held.
  QueueDrain drain(queue_.get());

  const ColorCoefficients color = coefficientsOf(checked.standard);
  FrameParams params{};
  params.width = request.sourceSize.width;
  params.height = request.sourceSize.height;
  params.layout = request.pixelFormat;
  params.frameBytes = static_cast<int>(checked.sourceBytes);
  setColorFactors(params, color);

  const ContentRect rect = fitContent(request.sourceSize, request.destinationSize);
  const cl_int4 content{{rect.left, rect.top, rect.width, rect.height}};
  // Four bytes per RGBA pixel, multiplied as size_t to stay clear of int overflow.
  const size_t destinationBytes = static_cast<size_t>(request.destinationSize.width) *
                                  static_cast<size_t>(request.destinationSize.height) * 4;
  caller_->begin();
  const cl_mem source = caller_->bindInput(request.source, checked.sourceBytes, queue_.get());
  const cl_mem destination = caller_->bindOutput(0, request.destination, destinationBytes);
  // Arguments stay set on the kernel object until replaced, so setting them and launching must
  // happen under one lock. Their order has to match the parameters of renderThumbnail.
  setKernelArguments(kernel_.get(), source, params, content,
                     static_cast<cl_int>(request.destinationSize.width),
                     static_cast<cl_int>(request.destinationSize.height), destination);
  launch(queue_.get(), kernel_.get(),
         {static_cast<size_t>(request.destinationSize.width),
          static_cast<size_t>(request.destinationSize.height)});
  caller_->deliver(queue_.get());
}

}  // namespace nrv::renderer
