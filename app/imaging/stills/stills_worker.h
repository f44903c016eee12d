// The stills' own worker: file reads and writes, encoding, decoding and thumbnail renders run
// here, one job at a time, never on the UI thread. Each job's answer is posted to the UI
// thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/concurrency/message_queue.h"
#include "core/concurrency/worker_thread.h"
#include "imaging/renderer/renderer_library.h"
#include "imaging/stills/export_format.h"
#include "imaging/stills/still_store.h"

namespace nrv::imaging {

struct SaveStillJob {
  std::filesystem::path root;
  std::optional<std::string> selectedFolderName;
  ReferenceFrame frame;
  // UI thread: the file written, or the reason it was not.
  std::function<void(std::optional<std::filesystem::path>, std::string)> done;
};

struct LoadStillsJob {
  std::filesystem::path folder;
  std::function<void(StillFolderContents, std::string)> done;  // UI thread; error when unlisted
};

struct ThumbnailJob {
  StillEntry entry;
  // UI thread: the 160 x 90 RGBA pixels, none when the render failed.
  std::function<void(FrameBytes)> done;
};

// What became of an export: the renderer's answer to the conversion to full-size RGBA, then
// why the file was not written (empty when it was).
struct ExportJobResult {
  nrv_rocl_result_e conversion = nrv_rocl_res_ok;
  std::string writeError;

  bool written() const { return conversion == nrv_rocl_res_ok && writeError.empty(); }
};

struct ExportStillJob {
  ReferenceFrame frame;
  std::filesystem::path file;
  ExportFormat format = ExportFormat::png;
  std::function<void(ExportJobResult)> done;  // UI thread
};

using StillsJob = std::variant<SaveStillJob, LoadStillsJob, ThumbnailJob, ExportStillJob>;

// Whether a still in this format gets a thumbnail (and can be exported).
bool hasThumbnailFormat(nrv_rocl_pixfmt_e format);

// Renders the 160 x 90 thumbnail through RenderThumbnail; none when the library refuses.
// Throws when the library is missing.
FrameBytes renderThumbnailPixels(RendererLibrary& library, const ReferenceFrame& frame);

// Converts the still to RGBA at its own size through RenderThumbnail and writes it as an image
// file of the format (whole or not at all); never throws.
ExportJobResult exportStillImage(RendererLibrary& library, const ReferenceFrame& frame,
                                 const std::filesystem::path& file, ExportFormat format);

class StillsWorker {
 public:
  static constexpr std::size_t queueDepth = 64;

  explicit StillsWorker(std::filesystem::path libraryFolder = native::programLibraryFolder(),
                        std::string libraryName = rendererLibraryName);
  // Finishes the job under way and the saves that wait; other waiting jobs are dropped.
  ~StillsWorker();
  StillsWorker(const StillsWorker&) = delete;
  StillsWorker& operator=(const StillsWorker&) = delete;

  // False when the queue is full: the job is dropped and the caller answers itself.
  bool post(StillsJob job);

 private:
  core::MessageQueue<StillsJob> jobs_;
  core::WorkerThread thread_;  // last: it starts at once and stops first
};

}  // namespace nrv::imaging
