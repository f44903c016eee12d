/*
 * Runs a render as a chain of OpenCL launches. Settings and scope tables go to the device when
 * they have changed, then the row and waveform passes write the pixel images and the histograms,
 * and the colouring passes turn histograms into scope images. Each launch that writes output
 * images leaves its event in producers_, by which the delivery queue knows what to wait for. A
 * copy of the frame and its parameters stay behind after a successful render, and pixel read-back
 * works from those alone.
 */
#include "frame_pipeline.h"

#include "kernel_launch.h"
#include "renderer_error.h"
#include "scope_geometry.h"

#include <bit>
#include <utility>

namespace nrv::renderer {
namespace {

static_assert(sizeof(FrameParams) % 4 == 0 && alignof(FrameParams) == 4,
              "FrameParams holds 32-bit fields only, so host and device lay it out alike");

constexpr size_t squareBins = NRV_SQUARE_SIZE * NRV_SQUARE_SIZE;
constexpr size_t waveformBytes = NRV_WAVEFORM_WIDTH * NRV_WAVEFORM_HEIGHT * 4;
constexpr size_t squareBytes = squareBins * 4;

// Output images in OutputBuffers order, with the bit that asks for each.
struct OutputSlot {
  uint8_t* OutputBuffers::*image;
  int flag;
  bool frameSized;
};

// The position in this table is the slot number used throughout: 0 and 1 are the frame-sized
// images, 2 to 6 the waveforms, 7 to 9 the square scopes. The passes name slots by literal number,
// both in images[] and in the lists given to launchPass, so a reordering here must be repeated
// there.
constexpr std::array<OutputSlot, CallerMemory::maxOutputs> outputSlots = {{
    {&OutputBuffers::pRGBA, NRV_OUT_PICTURE, true},
    {&OutputBuffers::pFalseC, NRV_OUT_FALSE_COLOR, true},
    {&OutputBuffers::pWF, NRV_OUT_LUMA, false},
    {&OutputBuffers::pWFRgb, NRV_OUT_RGB, false},
    {&OutputBuffers::pWFParade, NRV_OUT_RGB_PARADE, false},
    {&OutputBuffers::pBlacklevel, NRV_OUT_BLACK_LEVEL, false},
    {&OutputBuffers::pYUVParade, NRV_OUT_YUV_PARADE, false},
    {&OutputBuffers::pVScope, NRV_OUT_VECTORSCOPE, false},
    {&OutputBuffers::pChroma, NRV_OUT_CHROMA, false},
    {&OutputBuffers::pDiamond, NRV_OUT_DIAMOND, false},
}};

// The sides are widened to size_t before they are multiplied, so a large frame does not overflow
// int.
size_t outputBytes(const OutputSlot& slot, const FrameParams& p) {
  if (slot.frameSized) {
    return static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4;
  }
  return (slot.flag & NRV_OUT_SQUARE_SCOPES) != 0 ? squareBytes : waveformBytes;
}

template <typename T>
void uploadVector(cl_command_queue queue, cl_context context, DeviceBuffer& buffer,
                  const std::vector<T>& values) {
  uploadBytes(queue, buffer.ensure(context, values.size() * sizeof(T)), values.data(),
              values.size() * sizeof(T));
}

// How many of the images in `kinds` the render wants.
size_t wantedCount(int outputs, int kinds) {
  // The count becomes the third dimension of a colouring launch. The cast is needed because
  // std::popcount takes unsigned types only.
  return static_cast<size_t>(std::popcount(static_cast<unsigned>(outputs & kinds)));
}

// Work-items of the waveform pass: every tile of every band.
size_t waveformItems(const FrameParams& p) {
  // Gives both the launch range of the separate waveform pass and the number of spare-word areas
  // in the overlay buffer; the two must agree, or a work-item would have no area of its own.
  return static_cast<size_t>(nrvTileCount(p.tileColumns)) * static_cast<size_t>(p.bandCount);
}

size_t pixelCount(const FrameParams& p) {
  return static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
}

}  // namespace

// Everything below is made from program_, so it must be initialised first; the order of the
// members in the class decides that, not the order of this list. The kernels are matched to their
// members by position.
FramePipeline::FramePipeline(std::shared_ptr<const RendererProgram> program)
    : program_(std::move(program)),
      queue_(program_->createQueue()),
      deliveryQueue_(program_->createQueue()),
      kernels_{program_->createKernel("renderFrame"),
               program_->createKernel("renderRows"),
               program_->createKernel("accumulateWaveforms"),
               program_->createKernel("mergeWaveformBands"),
               program_->createKernel("colorWaveforms"),
               program_->createKernel("colorSquareScopes"),
               program_->createKernel("applyPeaking"),
               program_->createKernel("copyFrame"),
               program_->createKernel("readPixel")},
      caller_(program_->context(), program_->device().usesHostMemoryInPlace) {}

// A version is recorded only after its upload went through, so an upload that throws is tried
// again at the next render.
void FramePipeline::uploadSettings(const InstanceSettings& settings) {
  const cl_context context = program_->context();
  if (lutVersion_ != settings.lutVersion()) {
    uploadVector(queue_.get(), context, lut_, settings.lut().entries);
    lutVersion_ = settings.lutVersion();
  }
  // One version covers two buffers, the start lumas and the colours, so both are sent before it is
  // recorded.
  if (falseColorVersion_ != settings.falseColorVersion()) {
    uploadVector(queue_.get(), context, stopLumas_, settings.falseColorMap().startLumas);
    uploadVector(queue_.get(), context, stopColors_, settings.falseColorMap().colors);
    falseColorVersion_ = settings.falseColorVersion();
  }
  // Kernels always get valid buffers, even for an empty LUT or map.
  lut_.ensure(context, sizeof(cl_float4));
  stopLumas_.ensure(context, sizeof(cl_float));
  stopColors_.ensure(context, sizeof(cl_uchar4));
}

// The tables depend on the frame's width and the tile width only. The tile width follows the
// wanted outputs: a change from separate passes (10 columns) to a shared launch (20) rebuilds them
// even at the same frame size.
void FramePipeline::prepareScopeTables(int width, int tileColumns) {
  if (tables_ && tables_->width == width && tables_->tileColumns == tileColumns) {
    return;
  }
  // Cleared before the first upload and set after the last, so tables_ never describes buffers
  // that were only partly rewritten when an upload failed.
  tables_.reset();
  ScopeTables tables = buildScopeTables(width, tileColumns);
  const cl_context context = program_->context();
  uploadVector(queue_.get(), context, columns_, tables.columns);
  uploadVector(queue_.get(), context, foldedColumns_, tables.foldedColumns);
  uploadVector(queue_.get(), context, overlayRanges_, tables.overlayRanges);
  uploadVector(queue_.get(), context, paradeRanges_, tables.paradeRanges);
  uploadVector(queue_.get(), context, paradeSlots_, tables.paradeSlots);
  uploadVector(queue_.get(), context, paradeColumns_, tables.paradeColumns);
  tables_ = std::move(tables);
}

void FramePipeline::render(const RenderRequest& request, const InstanceSettings& settings) {
  // Drained in reverse order: the launches first, then the maps that wait for them.
  QueueDrain deliveryDrain(deliveryQueue_.get());
  QueueDrain drain(queue_.get());
  snapshotParams_.reset();  // a failed render leaves no frame to read back
  // Drops the events of the previous render, so delivery does not wait on them for a slot that no
  // pass fills this time.
  producers_ = {};

  // The plan depends on the outputs, so they are worked out here first; makeFrameParams derives
  // the same bits again from the same request and settings.
  const WorkPlan plan =
      planWork(program_->device(), request.size, requestedOutputs(request, settings));
  const FrameParams params = makeFrameParams(request, settings, plan);
  uploadSettings(settings);
  prepareScopeTables(params.width, params.tileColumns);

  // Sized before any pass is set up, because the row pass takes the snapshot buffer as an argument
  // and fills it along the way.
  snapshot_.ensure(program_->context(), static_cast<size_t>(params.frameBytes));
  caller_.begin();
  const cl_mem frame = caller_.bindInput(request.frame, request.frameBytes, queue_.get());
  OutputImages images{};
  // Each slot is bound, also those whose image pointer is null because the caller does not want
  // them, so that images[] keeps the numbering of outputSlots.
  for (size_t slot = 0; slot < outputSlots.size(); ++slot) {
    images[slot] = caller_.bindOutput(slot, request.outputs.*outputSlots[slot].image,
                                      outputBytes(outputSlots[slot], params));
  }
  const PassBuffers buffers = preparePassBuffers(params);
  runScopePasses(frame, params, images, buffers);
  // The longer colouring first: the maps of its images then run beside the other one.
  if (params.outputs & (NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES)) {
    runWaveformColoring(params, images);
  }
  if (params.outputs & NRV_OUT_SQUARE_SCOPES) {
    runSquareColoring(params, images, buffers);
  }
  // The luma plane is asked for only together with the picture, so images[0] is a wanted image
  // here. Each work-item takes eight pixels of a row, rounded up: a width of 1921 gives 241.
  // Naming slot 0 replaces the row pass's event, so the picture is delivered after peaking, not
  // before it.
  if (params.outputs & NRV_OUT_LUMA_PLANE) {
    setKernelArguments(kernels_.peaking.get(), params, lumaPlane_.get(), images[0]);
    launchPass(kernels_.peaking.get(),
               {(static_cast<size_t>(params.width) + 7) / 8, static_cast<size_t>(params.height)},
               WorkGroups::rowsOf64, "peaking", {0});
  }
  keepSnapshot(frame, params);
  // Comes after the last launch, when producers_ holds the final writer of each slot.
  caller_.deliver(queue_.get(), deliveryQueue_.get(), producers_);
  timer_.frameDone();
  // Set only once no step above has thrown; until then readPixel reports that there is no frame.
  snapshotParams_ = params;
}

// Makes the buffers this render's passes need, and leaves the others null in the result. Sizes
// follow the plan in `params`, so a pass must be launched with the same band, tile and owner
// counts.
FramePipeline::PassBuffers FramePipeline::preparePassBuffers(const FrameParams& params) {
  const cl_context context = program_->context();
  const size_t pixels = pixelCount(params);
  const auto bands = static_cast<size_t>(params.bandCount);
  const auto wanted = [&](int flags) { return (params.outputs & flags) != 0; };
  // Wide frames add the parades up from the per-column histograms; narrow ones count them apart.
  const bool narrow = params.width < NRV_WAVEFORM_WIDTH;
  PassBuffers buffers;
  buffers.luma = wanted(NRV_OUT_LUMA_PLANE) ? lumaPlane_.ensure(context, pixels * 2) : nullptr;
  buffers.signal =
      wanted(NRV_OUT_SIGNAL_PLANE) ? signalPlane_.ensure(context, pixels * 4) : nullptr;
  // The bands' histograms, then each waveform work-item's spare words.
  const size_t overlayWords = bands * NRV_OVERLAY_CHANNELS * NRV_WAVEFORM_WIDTH * NRV_BIN_COUNT +
                              waveformItems(params) * NRV_WAVEFORM_SPARE_WORDS;
  // On a wide frame this buffer is needed for parades alone too, since they are added up from it.
  buffers.overlay = wanted(NRV_OUT_OVERLAY_WAVEFORMS | (narrow ? 0 : NRV_OUT_PARADES))
                        ? overlayHistograms_.ensure(context, overlayWords * 4)
                        : nullptr;
  buffers.parade = narrow && wanted(NRV_OUT_PARADES)
                       ? paradeHistograms_.ensure(context, bands * 2 * NRV_WAVEFORM_WIDTH *
                                                               NRV_PARADE_KINDS * NRV_BIN_COUNT * 4)
                       : nullptr;
  // Each row-pass work-item has its own set of histograms, so owners do not write to the same
  // bins: eight owners take eight sets.
  if (wanted(NRV_OUT_SQUARE_SCOPES)) {
    buffers.squares = squareHistograms_.ensure(
        context, static_cast<size_t>(params.rowOwners) * NRV_SQ_PLANES * NRV_SQ_PLANE_WORDS * 4);
  }
  // The row owners draw their work from this shared counter, so it must be back at zero before
  // each render. The fill copies its pattern during the call, so the local `zero` may go out of
  // scope.
  buffers.nextChunk = rowChunkCounter_.ensure(context, sizeof(cl_int));
  const cl_int zero = 0;
  checkCl(clEnqueueFillBuffer(queue_.get(), buffers.nextChunk, &zero, sizeof(zero), 0, sizeof(zero),
                              0, nullptr, nullptr),
          "clEnqueueFillBuffer");
  return buffers;
}

// Launches one pass and notes its event as the producer of the output images in `slots`. A later
// pass that names the same slot takes its place, so passes must be launched in the order in which
// they write an image.
void FramePipeline::launchPass(cl_kernel kernel, Range range, WorkGroups groups, const char* pass,
                               std::initializer_list<size_t> slots) {
  cl_event event = nullptr;
  launch(queue_.get(), kernel, range, groups, &event);
  const ClEvent launched(event);
  if (event == nullptr) {
    return;  // an empty range launches nothing
  }
  timer_.record(pass, event);
  for (const size_t slot : slots) {
    // `launched` gives up its own reference at the end of this function, so each slot needs one
    // more. With slots 0 and 1 the two retains keep the event alive for both.
    checkCl(clRetainEvent(event), "clRetainEvent");
    producers_.at(slot).reset(event);
  }
}

// Fills the pixel images and the histograms. The colouring passes read those histograms, so they
// come after this.
void FramePipeline::runScopePasses(cl_mem frame, const FrameParams& params,
                                   const OutputImages& images, const PassBuffers& buffers) {
  const auto wanted = [&](int flags) { return (params.outputs & flags) != 0; };
  const bool rows = wanted(NRV_OUT_PIXEL_IMAGES | NRV_OUT_SQUARE_SCOPES);
  const bool waveforms = wanted(NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES);
  const auto rowOwners = static_cast<size_t>(params.rowOwners);
  if (passesShareLaunch(params.outputs)) {
    // Neither pass needs the other: one launch, whose work-items share out both.
    setKernelArguments(kernels_.frame.get(), params, frame, lut_.get(), stopLumas_.get(),
                       stopColors_.get(), images[0], images[1], buffers.luma, buffers.signal,
                       buffers.squares, buffers.nextChunk, snapshot_.get(), columns_.get(),
                       foldedColumns_.get(), buffers.overlay, buffers.parade);
    launchPass(kernels_.frame.get(), {rowOwners}, WorkGroups::ofOne, "rows+waveforms", {0, 1});
  } else {
    // Separate launches: a CPU driver may hand neighbouring work-groups of one launch to one
    // thread, and the row owners must run side by side to share out the rows.
    if (rows) {
      setKernelArguments(kernels_.rows.get(), params, frame, lut_.get(), stopLumas_.get(),
                         stopColors_.get(), images[0], images[1], buffers.luma, buffers.signal,
                         buffers.squares, buffers.nextChunk, snapshot_.get());
      launchPass(kernels_.rows.get(), {rowOwners}, WorkGroups::ofOne, "rows", {0, 1});
    }
    if (waveforms) {
      // A copy, because the layout, LUT size and byte count may be changed to describe the signal
      // plane, while later passes still need those of the caller's frame. The rows launch writes
      // that plane, so it has to come first.
      FrameParams source = params;
      cl_mem sourceFrame = frame;
      if (wanted(NRV_OUT_SIGNAL_PLANE)) {
        // The graded signal of the row pass: the LUT is not applied a second time.
        source.layout = NRV_LAYOUT_SIGNAL10;
        source.lutSize = 0;
        // Four bytes a pixel, whatever the input layout was: 1920 x 1080 gives 8,294,400.
        source.frameBytes = static_cast<int>(pixelCount(params) * 4);
        sourceFrame = buffers.signal;
      }
      setKernelArguments(kernels_.waveforms.get(), source, sourceFrame, lut_.get(), columns_.get(),
                         foldedColumns_.get(), buffers.overlay, buffers.parade);
      // No slots are named: this pass writes histograms only, and the colouring launch becomes the
      // producer of the waveform images.
      launchPass(kernels_.waveforms.get(), {waveformItems(params)}, WorkGroups::ofOne, "waveforms");
    }
  }
}

void FramePipeline::runSquareColoring(const FrameParams& params, const OutputImages& images,
                                      const PassBuffers& buffers) {
  setKernelArguments(kernels_.colorSquares.get(), params, buffers.squares, images[7], images[8],
                     images[9]);
  // A work-item covers eight pixels of a row, and the third dimension counts only the wanted
  // scopes: with the vectorscope and the diamond asked for it is 2, not 3.
  launchPass(
      kernels_.colorSquares.get(),
      {NRV_SQUARE_SIZE / 8, NRV_SQUARE_SIZE, wantedCount(params.outputs, NRV_OUT_SQUARE_SCOPES)},
      WorkGroups::rowsOf64, "square-colour", {7, 8, 9});
}

void FramePipeline::runWaveformColoring(const FrameParams& params, const OutputImages& images) {
  FrameParams coloring = params;
  // With a single band there is nothing to add up, and the colouring reads the histograms as they
  // are.
  if (params.bandCount > 1) {
    setKernelArguments(kernels_.mergeWaveformBands.get(), params, overlayHistograms_.get(),
                       paradeHistograms_.get());
    // A work-item covers eight words. The second dimension matches the size of one band in
    // preparePassBuffers: the overlay channels plus twice the parade kinds, each of waveform width
    // times bin count words.
    launchPass(
        kernels_.mergeWaveformBands.get(),
        {NRV_WAVEFORM_WIDTH * NRV_BIN_COUNT / 8, NRV_OVERLAY_CHANNELS + 2 * NRV_PARADE_KINDS},
        WorkGroups::rowsOf64, "waveform-merge");
    coloring.bandCount = 1;  // band 0 now holds them all
  }
  setKernelArguments(kernels_.colorWaveforms.get(), coloring, overlayHistograms_.get(),
                     paradeHistograms_.get(), overlayRanges_.get(), paradeRanges_.get(),
                     paradeSlots_.get(), paradeColumns_.get(), images[2], images[3], images[4],
                     images[5], images[6]);
  launchPass(kernels_.colorWaveforms.get(),
             {NRV_WAVEFORM_WIDTH, NRV_WAVEFORM_HEIGHT / 8,
              wantedCount(params.outputs, NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES)},
             WorkGroups::rowsOf64, "waveform-colour", {2, 3, 4, 5, 6});
}

// Makes sure the device holds its own copy of the frame, so readPixel does not depend on the
// caller's memory after the render.
void FramePipeline::keepSnapshot(cl_mem frame, const FrameParams& params) {
  const cl_mem snapshot = snapshot_.get();
  if ((params.outputs & NRV_OUT_PIXEL_IMAGES) != 0) {
    return;  // the row pass, visiting every row, copied the frame as it went
  }
  setKernelArguments(kernels_.copyFrame.get(), frame, params.frameBytes, snapshot);
  // Sixteen bytes a work-item, rounded up so that a short tail is copied too: 100 bytes take 7
  // items. The snapshot is not an output image, so no slot is named.
  launchPass(kernels_.copyFrame.get(), {(static_cast<size_t>(params.frameBytes) + 15) / 16},
             WorkGroups::rowsOf64, "snapshot");
}

// Reads one pixel of the last successful render. The LUT buffer and the saved parameters both date
// from that render, because settings are uploaded only in render; a setting changed since then
// does not show here.
PixelReading FramePipeline::readPixel(uint32_t x, uint32_t y) {
  if (!snapshotParams_) {
    fail(nrv_rocl_res_no_frame, "No frame has been rendered yet.");
  }
  const FrameParams& params = *snapshotParams_;
  // Coordinates count from zero, so a frame 1920 wide accepts x up to 1919.
  if (x >= static_cast<uint32_t>(params.width) || y >= static_cast<uint32_t>(params.height)) {
    fail(nrv_rocl_res_invalid_coordinates, "Pixel " + std::to_string(x) + ", " + std::to_string(y) +
                                               " is outside the " + std::to_string(params.width) +
                                               " x " + std::to_string(params.height) + " frame.");
  }
  QueueDrain drain(queue_.get());
  const cl_mem result = pixelResult_.ensure(program_->context(), 8);
  setKernelArguments(kernels_.readPixel.get(), snapshot_.get(), params, lut_.get(),
                     static_cast<cl_int>(x), static_cast<cl_int>(y), result);
  launch(queue_.get(), kernels_.readPixel.get(), {1});
  std::array<uint8_t, 8> bytes{};
  // A blocking read, so `bytes` is filled before it is taken apart: the first four bytes are RGBA,
  // the next three YUV, and the eighth is not used.
  checkCl(clEnqueueReadBuffer(queue_.get(), result, CL_TRUE, 0, bytes.size(), bytes.data(), 0,
                              nullptr, nullptr),
          "clEnqueueReadBuffer");
  PixelReading reading;
  std::copy(bytes.begin(), bytes.begin() + 4, reading.rgba.begin());
  std::copy(bytes.begin() + 4, bytes.begin() + 7, reading.yuv.begin());
  return reading;
}

}  // namespace nrv::renderer
