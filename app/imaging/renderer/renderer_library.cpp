// The renderer library's exports, through the application's one native-library loader.
#include "imaging/renderer/renderer_library.h"

#include <vector>

#include "core/log/log_service.h"
#include "imaging/renderer/buffer_checks.h"
#include "imaging/renderer/renderer_codes.h"
#include "native/native_export.h"

namespace nrv::imaging {
namespace {

// The enumerator's value is what the library receives: 0 for live, 1 for reference.
std::uint8_t idOf(RendererInstance instance) { return static_cast<std::uint8_t>(instance); }

// Posts the line instead of using the log service directly, since the caller may be on any thread.
// The code returned is one the library itself defines, so only the log line tells a refusal here
// from one made by the library.
nrv_rocl_result_e refuse(const std::string& call, const std::string& reason) {
  core::postLog(core::LogLevel::error, core::LogServices::gfx, call + " refused: " + reason);
  return nrv_rocl_res_invalid_parameters;
}

// The renderer keeps OpenCL runtime threads and its log callbacks for the whole run, so a
// library once opened is never unloaded: the first opening of each file is held here until
// the process ends (the holder is never destroyed, so exit does not unload it either).
void keepLoaded(std::shared_ptr<const native::NativeLibrary> library) {
  // Shared by all RendererLibrary objects. Each has its own once_flag, so two of them can arrive
  // here at the same time.
  static std::mutex mutex;
  static auto* held = new std::vector<std::shared_ptr<const native::NativeLibrary>>;
  std::lock_guard lock(mutex);
  held->push_back(std::move(library));
}

}  // namespace

// The library returns its codes as 32-bit integers; reading them as integers first lets an
// unknown code be reported instead of living on as an invalid enumerator.
struct RendererLibrary::Exports {
  // The strings are symbol names and must match the library's spelling exactly, including case:
  // setLogCallbacks starts with a small letter, the others with a capital. Since the lookup waits
  // for the first call, a missing export shows up there and not in this constructor.
  explicit Exports(const std::shared_ptr<const native::NativeLibrary>& library)
      : loadProgram(library, "LoadProgram"),
        setLogCallbacks(library, "setLogCallbacks"),
        setFalseColorMap(library, "SetFalseColorMap"),
        updateLut(library, "UpdateLUT"),
        updateLutIntensity(library, "UpdateLUTIntensity"),
        toggleLut(library, "ToggleLUT"),
        renderPipeline(library, "RenderPipeline"),
        getPixelData(library, "GetPixelData"),
        renderThumbnail(library, "RenderThumbnail") {}

  // A symbol found by name carries no type, so these signatures must agree with the library's C
  // declarations in order, width and passing by value. A mismatch would still compile and hand
  // over garbled arguments.
  native::NativeExport<std::uint32_t(std::uint8_t)> loadProgram;
  native::NativeExport<std::uint32_t(nrv_rocl_log_callback_utf8, nrv_rocl_log_callback_utf16)>
      setLogCallbacks;
  native::NativeExport<std::uint32_t(std::uint8_t, const FalseColorStop*, std::uint32_t)>
      setFalseColorMap;
  native::NativeExport<std::uint32_t(std::uint8_t, const float*, std::uint32_t)> updateLut;
  native::NativeExport<std::uint32_t(std::uint8_t, float)> updateLutIntensity;
  native::NativeExport<std::uint32_t(std::uint8_t, bool)> toggleLut;
  // Enumerations travel as 32-bit integers and the records by value; only the frame and the output
  // images are passed through pointers.
  native::NativeExport<std::uint32_t(std::uint8_t, const std::uint8_t*, FrameSize, std::int32_t,
                                     OutputBuffers, std::int32_t, MaskRect, PeakingSettings,
                                     ZebraSettings)>
      renderPipeline;
  native::NativeExport<std::uint32_t(std::uint8_t, std::uint32_t, std::uint32_t, std::uint8_t*,
                                     std::uint8_t*)>
      getPixelData;
  // The one render call without an instance byte, so it is tied to neither the live nor the
  // reference renderer.
  native::NativeExport<std::uint32_t(const std::uint8_t*, FrameSize, std::uint8_t*, FrameSize,
                                     std::int32_t, std::uint32_t)>
      renderThumbnail;
};

// Only stores the location. A missing library is noticed at open() or the first call, not on
// construction.
RendererLibrary::RendererLibrary(std::filesystem::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

// Defaulted here because Exports is complete only in this file; unique_ptr cannot delete an
// incomplete type.
RendererLibrary::~RendererLibrary() = default;

void RendererLibrary::open() {
  // The loader's error is caught inside the lambda so that call_once counts as done. If it
  // escaped, the flag would stay unset and the next call would try to open the library again.
  std::call_once(opened_, [this] {
    try {
      std::shared_ptr<const native::NativeLibrary> library =
          native::NativeLibrary::open(folder_, name_);
      // The exports take their share of the library first, because the next line moves the local
      // pointer away.
      exports_ = std::make_unique<Exports>(library);
      keepLoaded(std::move(library));
    } catch (const native::NativeLibraryError& error) {
      openError_ = error.what();
    }
  });
  // Needs no lock: call_once returns only after the opening has finished, and neither member is
  // written afterwards. Each caller gets a fresh exception made from the stored text.
  if (openError_) {
    throw native::NativeLibraryError(*openError_);
  }
}

RendererLibrary::Exports& RendererLibrary::exports() {
  // Throws when the library could not be opened, so the dereference below is reached only with
  // exports_ set.
  open();
  return *exports_;
}

// Shows the path the forwarding calls share: exports() opens the library if needed, the export
// returns a bare integer, and parseRendererResult makes it an enumerator or throws.
nrv_rocl_result_e RendererLibrary::loadProgram(RendererInstance instance) {
  return parseRendererResult(exports().loadProgram(idOf(instance)));
}

nrv_rocl_result_e RendererLibrary::setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                                                   nrv_rocl_log_callback_utf16 utf16Callback) {
  return parseRendererResult(exports().setLogCallbacks(utf8Callback, utf16Callback));
}

nrv_rocl_result_e RendererLibrary::setFalseColorMap(RendererInstance instance,
                                                    std::span<const FalseColorStop> stops) {
  // Only the upper limit is checked; an empty map passes and is forwarded with a count of 0.
  if (stops.size() > NRV_ROCL_MAX_FALSE_COLOR_STOPS) {
    return refuse("SetFalseColorMap", "a map of " + std::to_string(stops.size()) +
                                          " stops is longer than " +
                                          std::to_string(NRV_ROCL_MAX_FALSE_COLOR_STOPS) + ".");
  }
  return parseRendererResult(exports().setFalseColorMap(idOf(instance), stops.data(),
                                                        static_cast<std::uint32_t>(stops.size())));
}

nrv_rocl_result_e RendererLibrary::updateLut(RendererInstance instance,
                                             std::span<const float> table, std::uint32_t edgeSize) {
  // The library is told only the edge size, so the length must be checked against it here. The
  // table's size counts floats: an edge of 2 needs 2 * 2 * 2 * 3 = 24, an edge of 33 needs 107811.
  if (auto reason = checkLut(table.size(), edgeSize)) {
    return refuse("UpdateLUT", *reason);
  }
  return parseRendererResult(exports().updateLut(idOf(instance), table.data(), edgeSize));
}

nrv_rocl_result_e RendererLibrary::updateLutIntensity(RendererInstance instance, float intensity) {
  return parseRendererResult(exports().updateLutIntensity(idOf(instance), intensity));
}

nrv_rocl_result_e RendererLibrary::toggleLut(RendererInstance instance, bool enabled) {
  return parseRendererResult(exports().toggleLut(idOf(instance), enabled));
}

nrv_rocl_result_e RendererLibrary::renderPipeline(RendererInstance instance,
                                                  const RenderRequest& request,
                                                  RenderOutputs& outputs) {
  // The library gets a bare pointer, so size and pixel format are all it has to work out how far
  // to read.
  if (auto reason = checkFrameBuffer(request.frame, request.size, request.pixelFormat)) {
    return refuse("RenderPipeline", *reason);
  }
  // The outputs are checked against the same frame size, since some images are as large as the
  // frame. Empty buffers stand for unwanted images.
  if (auto reason = checkOutputBuffers(outputs, request.size)) {
    return refuse("RenderPipeline", *reason);
  }
  // The frame and the output images are lent for this call; both must stay alive and unmoved until
  // it returns.
  return parseRendererResult(exports().renderPipeline(
      idOf(instance), request.frame.data(), request.size,
      static_cast<std::int32_t>(request.pixelFormat), outputs.pointers(),
      static_cast<std::int32_t>(request.colorSpace), request.mask, request.peaking, request.zebra));
}

// The fixed-extent spans settle the 4 and 3 byte lengths at compile time, so no check is made at
// run time. The coordinates are forwarded as given.
nrv_rocl_result_e RendererLibrary::getPixelData(RendererInstance instance, std::uint32_t x,
                                                std::uint32_t y, std::span<std::uint8_t, 4> rgba,
                                                std::span<std::uint8_t, 3> yuv) {
  return parseRendererResult(exports().getPixelData(idOf(instance), x, y, rgba.data(), yuv.data()));
}

nrv_rocl_result_e RendererLibrary::renderThumbnail(std::span<const std::uint8_t> source,
                                                   FrameSize sourceSize,
                                                   std::span<std::uint8_t> destination,
                                                   FrameSize destinationSize,
                                                   nrv_rocl_pixfmt_e pixelFormat) {
  // The pixel format describes the source alone. The destination is an RGBA image whatever the
  // source holds, so a 160 x 90 thumbnail takes 160 * 90 * 4 = 57600 bytes.
  if (auto reason = checkFrameBuffer(source, sourceSize, pixelFormat)) {
    return refuse("RenderThumbnail", *reason);
  }
  if (auto reason = checkRgbaImage(destination, destinationSize)) {
    return refuse("RenderThumbnail", *reason);
  }
  // Colour space 0: chosen by the frame size, as for every thumbnail.
  return parseRendererResult(
      exports().renderThumbnail(source.data(), sourceSize, destination.data(), destinationSize,
                                static_cast<std::int32_t>(pixelFormat), nrv_rocl_colorspace_none));
}

}  // namespace nrv::imaging
