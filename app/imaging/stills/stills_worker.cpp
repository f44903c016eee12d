/*
 * Runs the stills' file and renderer work on one thread. The body takes jobs from a bounded queue
 * one at a time, picks the run overload for the job's type, and hands the result back by posting
 * the job's done to the UI thread. Failures to save, load, render or export are turned into
 * results on the way, so done hears of them too. The renderer binding lives in the thread body and
 * is passed to each run. Destruction closes the queue and then joins.
 */
#include "imaging/stills/stills_worker.h"

#include <chrono>
#include <memory>

#include "core/concurrency/main_thread.h"
#include "core/concurrency/thread_names.h"
#include "core/log/log_service.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/stills/export_image.h"
#include "imaging/stills/still_file.h"

namespace nrv::imaging {
namespace {

constexpr std::chrono::milliseconds jobWait{250};

std::string frameText(const std::filesystem::path& file, const ReferenceFrame& frame) {
  return file.string() + " (" + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
         " " + pixelFormatText(frame.pixelFormat) + ")";
}

// Answers travel to the UI thread in a shared holder, so the posted task stays copyable.
template <class Done, class... Results>
void answer(const Done& done, Results... results) {
  if (!done) return;
  // The task moves the results out of the holder, so it can deliver them only once, even if it has
  // been copied.
  auto carried = std::make_shared<std::tuple<Results...>>(std::move(results)...);
  core::postToMain([done, carried] { std::apply(done, std::move(*carried)); });
}

void run(SaveStillJob& job, RendererLibrary&) {
  try {
    const std::filesystem::path file = saveStill(job.root, job.selectedFolderName, job.frame);
    core::postLog(core::LogLevel::info, core::LogServices::main,
                  "Saved frame at " + frameText(file, job.frame));
    answer(job.done, std::optional<std::filesystem::path>(file), std::string());
  } catch (const std::exception& error) {
    core::postLog(core::LogLevel::error, core::LogServices::main,
                  std::string("Failed to save reference frame: ") + error.what());
    answer(job.done, std::optional<std::filesystem::path>(), std::string(error.what()));
  }
}

void run(LoadStillsJob& job, RendererLibrary&) {
  try {
    // Unreadable files travel inside the contents as skipped; the catch is for a folder that
    // cannot be listed.
    answer(job.done, loadStillFolder(job.folder), std::string());
  } catch (const std::exception& error) {
    answer(job.done, StillFolderContents{}, std::string(error.what()));
  }
}

void run(ThumbnailJob& job, RendererLibrary& library) {
  // Declared outside the try so the answer can tell the cases apart: a failed render leaves it
  // null, while a failed rewrite still hands over the rendered pixels, which are then just not
  // kept on disk.
  FrameBytes pixels;
  try {
    pixels = renderThumbnailPixels(library, job.entry.frame);
    if (pixels) {
      ReferenceFrame withThumbnail = job.entry.frame;
      withThumbnail.thumbnail = pixels;
      const std::filesystem::path& file = job.entry.file;
      if (updateStillFile(file, withThumbnail)) {
        core::postLog(core::LogLevel::info, core::LogServices::main,
                      "Updated reference frame at " + frameText(file, withThumbnail));
      } else {
        core::postLog(
            core::LogLevel::error, core::LogServices::main,
            "Failed to update reference frame at " + file.string() + ": the file is gone");
      }
    }
  } catch (const std::exception& error) {
    core::postLog(
        core::LogLevel::error, core::LogServices::main,
        "Failed to update reference frame at " + job.entry.file.string() + ": " + error.what());
  }
  answer(job.done, std::move(pixels));
}

void run(ExportStillJob& job, RendererLibrary& library) {
  answer(job.done, exportStillImage(library, job.frame, job.file, job.format));
}

}  // namespace

// Asked on the UI thread before a thumbnail job is posted, and again on the worker before a render
// or an export. A format added here is passed to the renderer for thumbnails and exports alike.
bool hasThumbnailFormat(nrv_rocl_pixfmt_e format) {
  switch (format) {
    case nrv_rocl_pixfmt_uyvy_422:
    case nrv_rocl_pixfmt_yuyv_422:
    case nrv_rocl_pixfmt_bgra_8888:
    case nrv_rocl_pixfmt_bgrx_8888:
    case nrv_rocl_pixfmt_argb_8888:
    case nrv_rocl_pixfmt_bgr_888_inverse_y:
    case nrv_rocl_pixfmt_nv12:
    case nrv_rocl_pixfmt_uyvy_10bit_422:
      return true;
    default:
      return false;
  }
}

FrameBytes renderThumbnailPixels(RendererLibrary& library, const ReferenceFrame& frame) {
  if (!hasThumbnailFormat(frame.pixelFormat) || !frame.bytes) return nullptr;
  auto pixels = std::make_shared<std::vector<std::uint8_t>>(thumbnailBytes);
  // The library checks the frame's byte count against its format and size before it reads.
  const nrv_rocl_result_e result =
      library.renderThumbnail(*frame.bytes, FrameSize{frame.width, frame.height}, *pixels,
                              FrameSize{thumbnailWidth, thumbnailHeight}, frame.pixelFormat);
  if (result != nrv_rocl_res_ok) {
    core::postLog(core::LogLevel::error, core::LogServices::gfx,
                  "Failed to render the thumbnail: " + rendererResultText(result));
    return nullptr;
  }
  return pixels;
}

ExportJobResult exportStillImage(RendererLibrary& library, const ReferenceFrame& frame,
                                 const std::filesystem::path& file, ExportFormat format) {
  ExportJobResult result;
  if (!hasThumbnailFormat(frame.pixelFormat) || !frame.bytes) {
    result.conversion = nrv_rocl_res_format_not_supported;
    return result;
  }
  // RGBA takes four bytes a pixel: 1920 x 1080 needs 8,294,400 bytes. The factors are cast first,
  // so the product is formed in size_t. The resize stands inside the try, so running out of memory
  // ends as a conversion error.
  std::vector<std::uint8_t> rgba;
  try {
    // The still's size was checked when it was read; the library checks its byte count.
    rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
    const FrameSize size{frame.width, frame.height};
    result.conversion = library.renderThumbnail(*frame.bytes, size, rgba, size, frame.pixelFormat);
  } catch (const std::exception& error) {
    core::postLog(core::LogLevel::error, core::LogServices::gfx,
                  std::string("The renderer could not convert the still: ") + error.what());
    result.conversion = nrv_rocl_res_error;
  }
  // A failed conversion returns before the file is touched, and a failed write leaves conversion
  // ok, so the two fields tell which step failed.
  if (result.conversion != nrv_rocl_res_ok) return result;
  try {
    writeExportImage(file, format, frame.width, frame.height, rgba);
  } catch (const std::exception& error) {
    result.writeError = error.what();
  }
  return result;
}

// The queue must exist before the thread, which uses it at once. A full queue refuses the new job
// instead of dropping an older one, so saves already waiting are kept: with 64 waiting, the next
// post returns false.
StillsWorker::StillsWorker(std::filesystem::path libraryFolder, std::string libraryName)
    : jobs_("stills jobs", queueDepth, core::DropPolicy::dropNewest),
      thread_(std::string(core::thread_names::stills), [this, folder = std::move(libraryFolder),
                                                        name = std::move(libraryName)](
                                                           std::stop_token stop) {
        RendererLibrary library(folder, name);  // this thread's own binding, opened at first use
        while (!stop.stop_requested()) {
          std::optional<StillsJob> job = jobs_.pop(stop, jobWait);
          if (!job) {
            // An empty pop ends the thread only when the queue is closed; otherwise the loop goes
            // round and waits again.
            if (jobs_.isClosed()) return;
            continue;
          }
          // Once closing, only saves still run: a still the user took is never lost, while
          // lists and thumbnails have nobody left to show them.
          if (jobs_.isClosed() && !std::holds_alternative<SaveStillJob>(*job)) continue;
          std::visit([&library](auto& each) { run(each, library); }, *job);
        }
      }) {}

StillsWorker::~StillsWorker() {
  // Closing, rather than asking for a stop, matters: the loop leaves at a stop request even while
  // saves still wait.
  jobs_.close();  // the body drains the saves that wait, then returns
  thread_.join();
}

bool StillsWorker::post(StillsJob job) {
  return jobs_.push(std::move(job)) == core::PushResult::accepted;
}

}  // namespace nrv::imaging
