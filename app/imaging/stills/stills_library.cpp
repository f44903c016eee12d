/*
 * Keeps the folder list, the selection and the shown stills in step with the disk, as one chain on
 * the UI thread: a change of the root lists the folders, the listing settles the selection, and
 * each selection raises a generation and queues a load on the worker. Saves, exports and thumbnail
 * renders go to the same worker and come back through callbacks that are dropped once the library
 * is gone. When the worker's queue is full, the failure is reported on the spot.
 */
#include "imaging/stills/stills_library.h"

#include <algorithm>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::imaging {
namespace {

namespace fs = std::filesystem;

// Runs the answer only while the library still exists.
template <class Answer>
auto whileAlive(const std::shared_ptr<bool>& alive, Answer answer) {
  // The flag is held weakly, so a queued answer does not keep it alive. Once the library has been
  // destroyed the lock fails and the answer is dropped, along with the caller's callback inside
  // it: done is then never called.
  return [weak = std::weak_ptr<bool>(alive), answer = std::move(answer)](auto... args) {
    if (weak.lock()) answer(std::move(args)...);
  };
}

}  // namespace

StillsLibrary::StillsLibrary(Options options)
    : root_(std::move(options.root)),
      rootWatch_([this] { listFolders(); }),
      folderWatch_([this] {
        // The selected folder changed on disk: the same selection again reloads its stills.
        if (selected_.value().folder) selectFolder(selected_.value().folder);
      }),
      worker_(std::move(options.libraryFolder), std::move(options.libraryName)) {
  // Subscribed before the first listing, so that the folder this listing selects already gets its
  // stills loaded.
  reloadOnSelection_ = selected_.subscribe([this](const SelectedStillsFolder&) { reloadStills(); });

  std::error_code error;
  if (root_.empty()) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
  } else {
    fs::create_directories(root_, error);
  }
  // The && keeps the error of create_directories, which a second call would overwrite, for the
  // texts below. The flag is assigned nowhere else, so a root that fails here stays refused for
  // the library's lifetime.
  rootReady_ = !error && fs::is_directory(root_, error);
  if (!rootReady_) {
    folders_.set({StillsLoad::failed,
                  {},
                  "Could not create " + root_.string() + ": " + error.message(),
                  false});
    core::logService().logError("Could not create the stills folder " + root_.string() + ": " +
                                error.message());
    return;
  }
  rootWatch_.watch({root_});
  listFolders();
}

StillsLibrary::~StillsLibrary() { *alive_ = false; }

void StillsLibrary::listFolders() {
  std::error_code error;
  if (!fs::is_directory(root_, error)) {
    // The root is gone: the last list stays, and nothing follows the disk any more.
    rootWatch_.clear();
    folderWatch_.clear();
    folders_.update([](StillsFolders folders) {
      folders.rootGone = true;
      return folders;
    });
    return;
  }
  try {
    folders_.set({StillsLoad::ready, listStillsFolders(root_), {}, false});
  } catch (const fs::filesystem_error& failure) {
    folders_.set({StillsLoad::failed, {}, failure.what(), false});
  }
  applySelectionRules();
}

void StillsLibrary::applySelectionRules() {
  // A selection that is still listed stays. With A, B and C listed and B, the selected one,
  // deleted, C is chosen, being last; when the list is empty, as after a failed listing, the
  // selection is cleared. The reference current points into selected_, so it must not be relied on
  // after selectFolder.
  const std::vector<fs::path>& list = folders_.value().folders;
  const std::optional<fs::path>& current = selected_.value().folder;
  if (current && std::find(list.begin(), list.end(), *current) != list.end()) return;
  std::error_code error;
  if (!list.empty() && fs::is_directory(list.back(), error)) {
    selectFolder(list.back());
  } else if (current) {
    selectFolder(std::nullopt);
  }
}

void StillsLibrary::selectFolder(std::optional<fs::path> folder) {
  // The folder comes by value, so callers can pass the selected one itself. The raised generation
  // makes the value differ from the last even for the same folder, and outdates loads under way.
  selected_.set({std::move(folder), selected_.value().generation + 1});
}

FolderCreation StillsLibrary::createFolder(const std::string& name) {
  if (!rootReady_)
    return {FolderCreation::Outcome::failed, {}, "The stills folder is not available"};
  FolderCreation creation = createStillsFolder(root_, name);
  if (creation.outcome == FolderCreation::Outcome::created) {
    // Listed at once, so the selection rules keep it when the watch reports it.
    folders_.update([&](StillsFolders folders) {
      if (std::find(folders.folders.begin(), folders.folders.end(), creation.path) ==
          folders.folders.end()) {
        folders.folders.push_back(creation.path);
      }
      return folders;
    });
    selectFolder(creation.path);
  }
  return creation;
}

void StillsLibrary::watchSelectedFolder() {
  if (selected_.value().folder) {
    folderWatch_.watch({*selected_.value().folder});
  } else {
    folderWatch_.clear();
  }
}

void StillsLibrary::reloadStills() {
  watchSelectedFolder();
  const SelectedStillsFolder selection = selected_.value();
  std::error_code error;
  if (!selection.folder || !fs::is_directory(*selection.folder, error)) {
    // No folder, or one deleted since, counts as an empty list and not as a failure.
    stills_.set({StillsLoad::ready, {}, {}});
    return;
  }
  // A reload keeps showing the stills it replaces until the new list is there.
  if (stills_.value().stills.empty()) stills_.set({StillsLoad::loading, {}, {}});
  // Captured to tell answers apart: if the folder is selected again while the load of generation 5
  // runs, 6 is current when the answer of 5 arrives, and only the answer of 6 is shown.
  const std::uint64_t generation = selection.generation;
  const bool posted = worker_.post(LoadStillsJob{
      *selection.folder,
      whileAlive(alive_, [this, generation](StillFolderContents contents, std::string failure) {
        if (generation != selected_.value().generation) return;  // a newer selection loads
        loadedGeneration_ = generation;
        if (!failure.empty()) {
          stills_.set({StillsLoad::failed, {}, failure});
          return;
        }
        logSkipped(contents);
        stills_.set({StillsLoad::ready, std::move(contents.stills), {}});
      })});
  if (!posted) stills_.set({StillsLoad::failed, {}, "The stills worker is busy"});
}

void StillsLibrary::logSkipped(const StillFolderContents& contents) {
  for (const SkippedStill& skipped : contents.skipped) {
    // The error text is part of the key: reloads repeat the same failure silently, but a different
    // failure of the same file is logged.
    if (!reportedFailures_.insert({skipped.file, skipped.error}).second) continue;
    core::logService().logError("Failed to load reference frame from " + skipped.file.string(),
                                core::LogServices::main, core::LoggedError::other(skipped.error));
  }
}

void StillsLibrary::saveReferenceFrame(ReferenceFrame frame, SaveDone done) {
  if (!rootReady_) {
    core::logService().logError("Failed to save reference frame: the stills folder " +
                                root_.string() + " is not available");
    if (done) done(std::nullopt);
    return;
  }
  std::optional<std::string> folderName;
  if (selected_.value().folder) folderName = selected_.value().folder->filename().string();
  // Shared between the job's answer and the refusal below: a refused job is gone, and done and the
  // trace would be lost with it.
  auto finished = std::make_shared<SaveDone>(std::move(done));
  auto trace = std::make_shared<core::Transaction>(
      core::crashReporter().startTransaction("Save Reference Frame", "save_reference_frame"));
  const bool posted = worker_.post(SaveStillJob{
      root_, std::move(folderName), std::move(frame),
      whileAlive(alive_, [this, finished, trace](std::optional<fs::path> file, std::string) {
        trace->finish(file ? core::SpanStatus::ok : core::SpanStatus::internalError);
        // A still saved into a folder that is not listed yet (today's first) shows up
        // through the watch; one in the selected folder reloads the list at once.
        if (file && selected_.value().folder == file->parent_path())
          selectFolder(selected_.value().folder);
        // The reload above is only queued, so done runs before stills() holds the new still.
        if (*finished) (*finished)(std::move(file));
      })});
  if (!posted) {
    trace->finish(core::SpanStatus::aborted);
    core::logService().logError("Failed to save reference frame: the stills worker is busy");
    if (*finished) (*finished)(std::nullopt);
  }
}

void StillsLibrary::thumbnail(const StillEntry& entry, ThumbnailDone done) {
  if (!hasThumbnailFormat(entry.frame.pixelFormat)) {
    done(nullptr);
    return;
  }
  if (entry.frame.thumbnail) {
    done(entry.frame.thumbnail);
    return;
  }
  // One render per file at a time. The entry must be erased on each way out, or the still would
  // count as under way from then on.
  if (!thumbnailsUnderWay_.insert(entry.file).second) {
    done(nullptr);  // the render under way rewrites the file, and the reload brings the picture
    return;
  }
  auto finished = std::make_shared<ThumbnailDone>(std::move(done));
  auto trace = std::make_shared<core::Transaction>(
      core::crashReporter().startTransaction("Render Thumbnail", "render_thumbnail"));
  trace->setData("frame", {{"width", entry.frame.width},
                           {"height", entry.frame.height},
                           {"format", pixelFormatText(entry.frame.pixelFormat)}});
  const bool posted = worker_.post(ThumbnailJob{
      entry, whileAlive(alive_, [this, file = entry.file, finished, trace](FrameBytes pixels) {
        trace->finish(pixels ? core::SpanStatus::ok : core::SpanStatus::internalError);
        thumbnailsUnderWay_.erase(file);
        (*finished)(std::move(pixels));
      })});
  if (!posted) {
    trace->finish(core::SpanStatus::aborted);
    thumbnailsUnderWay_.erase(entry.file);
    (*finished)(nullptr);
  }
}

void StillsLibrary::exportStill(ReferenceFrame frame, std::filesystem::path file,
                                ExportFormat format, ExportDone done) {
  auto finished = std::make_shared<ExportDone>(std::move(done));
  const bool posted = worker_.post(ExportStillJob{
      std::move(frame), std::move(file), format,
      whileAlive(alive_, [finished](ExportJobResult result) { (*finished)(result); })});
  // The conversion reads ok here, so the text in writeError is what makes written() false.
  if (!posted) (*finished)(ExportJobResult{nrv_rocl_res_ok, "The stills worker is busy"});
}

}  // namespace nrv::imaging
