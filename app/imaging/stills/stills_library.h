// The stills of the application, on the UI thread: the folders of the stills root and the
// stills of the selected folder, both following the disk through a folder watch; saving a
// captured frame; thumbnails rendered and written back when a still has none. The file work
// runs on the stills worker.
#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/files/folder_watch.h"
#include "core/observable/observable.h"
#include "imaging/stills/still_folders.h"
#include "imaging/stills/stills_state.h"
#include "imaging/stills/stills_worker.h"

namespace nrv::imaging {

class StillsLibrary : public QObject {
  Q_OBJECT

 public:
  struct Options {
    std::filesystem::path root;  // the stills root, made when missing
    std::filesystem::path libraryFolder =
        native::programLibraryFolder();  // the renderer's, for thumbnails
    std::string libraryName = rendererLibraryName;
  };
  using SaveDone = std::function<void(std::optional<std::filesystem::path>)>;
  using ThumbnailDone = std::function<void(FrameBytes)>;
  using ExportDone = std::function<void(const ExportJobResult&)>;

  explicit StillsLibrary(Options options);
  ~StillsLibrary() override;

  const std::filesystem::path& root() const { return root_; }
  // False when the root could not be made; no folder can be created then.
  bool rootReady() const { return rootReady_; }

  const core::Observable<StillsFolders>& folders() const { return folders_; }
  const core::Observable<SelectedStillsFolder>& selectedFolder() const { return selected_; }
  const core::Observable<StillsList>& stills() const { return stills_; }

  // Selects the folder (or none) and reloads its stills, even when it is selected already.
  void selectFolder(std::optional<std::filesystem::path> folder);
  // Makes a folder below the root and selects it.
  FolderCreation createFolder(const std::string& name);

  // Saves the frame into the selected folder (a dated one: the capture day's folder);
  // done hears the file, or none when it could not be written.
  void saveReferenceFrame(ReferenceFrame frame, SaveDone done = {});

  // The still's 160 x 90 RGBA thumbnail: at once when it has one; else rendered, written back
  // into its file and then given; none for a format that has no thumbnail or a failed render.
  void thumbnail(const StillEntry& entry, ThumbnailDone done);

  // Converts the still to full-size RGBA and writes it as an image file of the format, on the
  // stills worker; done hears what became of it (also when the worker is too busy to start).
  void exportStill(ReferenceFrame frame, std::filesystem::path file, ExportFormat format,
                   ExportDone done);

 private:
  void listFolders();
  void applySelectionRules();
  void reloadStills();
  void watchSelectedFolder();
  void logSkipped(const StillFolderContents& contents);

  std::filesystem::path root_;
  bool rootReady_ = false;
  core::Observable<StillsFolders> folders_;
  core::Observable<SelectedStillsFolder> selected_;
  core::Observable<StillsList> stills_;
  core::Subscription reloadOnSelection_;

  core::FolderWatch rootWatch_;    // the root: its folders
  core::FolderWatch folderWatch_;  // the selected folder: its stills
  std::uint64_t loadedGeneration_ = 0;
  std::set<std::pair<std::filesystem::path, std::string>> reportedFailures_;  // logged once each
  std::set<std::filesystem::path> thumbnailsUnderWay_;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers after the end are dropped
  StillsWorker worker_;                                         // last: stops first
};

}  // namespace nrv::imaging
