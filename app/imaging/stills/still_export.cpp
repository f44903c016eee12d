/*
 * Runs an export as a chain of callbacks: the path prompt answers, the extension is matched to a
 * format, and the stills library converts and writes the frame. The finished closure made at the
 * start travels along the chain, and each ending that is reached calls it to close the trace and
 * tell the caller. Logging and crash reports come before that call.
 */
#include "imaging/stills/still_export.h"

#include "core/crash/crash_reporter.h"
#include "core/crash/error_reporting.h"
#include "core/log/log_service.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/stills/export_format.h"
#include "imaging/stills/stills_library.h"

namespace nrv::imaging {
namespace {

using core::LogServices;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

StillExporter::StillExporter(StillsLibrary& stills, SavePathPrompt askPath)
    : stills_(stills), askPath_(std::move(askPath)) {}

void StillExporter::exportReferenceFrame(ReferenceFrame frame, Done done) {
  // Shared because finished is copied into several callbacks, and every copy must end the same
  // transaction.
  auto trace = std::make_shared<core::Transaction>(
      core::crashReporter().startTransaction("Export Reference Frame", "export_reference_frame"));
  auto finished = [trace, done](core::SpanStatus status, ExportOutcome outcome) {
    trace->finish(status);
    if (done) done(std::move(outcome));
  };
  // The frame is kept in the closure while the dialog is open and moved out for the export, hence
  // mutable. The prompt should therefore answer once: a second answer would find the frame already
  // moved from.
  askPath_([this, weak = std::weak_ptr<bool>(alive_), frame = std::move(frame),
            finished](std::optional<std::filesystem::path> file) mutable {
    // With the exporter gone, stills_ can't be reached, so the chain stops here and done is not
    // called.
    if (!weak.lock()) return;
    core::LogService& log = core::logService();
    if (!file) {
      log.logInfo("Export cancelled", LogServices::gfx);
      finished(core::SpanStatus::cancelled, {ExportEnd::cancelled, {}});
      return;
    }
    const std::string extension = exportExtensionOf(*file);
    const std::optional<ExportFormat> format = exportFormatForExtension(extension);
    if (!format) {
      // A missing extension is only logged, while an unknown one is also reported, as a warning
      // that names it.
      if (extension.empty()) {
        log.logError("No file extension provided for export", LogServices::gfx);
      } else {
        const std::string text = "Unsupported export format: " + quoted(extension);
        log.logError(text, LogServices::gfx);
        core::crashReporter().captureMessage(text, core::CrashLevel::warning);
      }
      finished(core::SpanStatus::aborted, {ExportEnd::failed, {}});
      return;
    }
    // The result callback keeps its own copy of the path, for the log lines and the outcome.
    stills_.exportStill(
        std::move(frame), *file, *format, [file = *file, finished](const ExportJobResult& result) {
          core::LogService& results = core::logService();
          // The conversion is judged first; the write error counts only once there was a picture
          // to write, and an empty one means the file was written.
          if (result.conversion != nrv_rocl_res_ok) {
            results.logError("Failed to convert reference frame for export", LogServices::gfx);
            core::crashReporter().captureMessage(
                "Failed to convert reference frame for export: nrv_rocl_result_e::" +
                    quoted(rendererResultText(result.conversion)),
                core::CrashLevel::error);
            finished(core::SpanStatus::internalError, {ExportEnd::failed, {}});
            return;
          }
          if (!result.writeError.empty()) {
            core::logErrorAndReport("Failed to write the exported frame to " + file.string(),
                                    LogServices::gfx, core::LoggedError::other(result.writeError));
            finished(core::SpanStatus::internalError, {ExportEnd::failed, {}});
            return;
          }
          results.logInfo("Exported reference frame to " + file.string(), LogServices::gfx);
          finished(core::SpanStatus::ok, {ExportEnd::written, file});
        });
  });
}

}  // namespace nrv::imaging
