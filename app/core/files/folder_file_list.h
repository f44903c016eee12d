// The files of one kind in a folder and all its subfolders (".cube" LUTs, ".json" colormaps),
// kept in step with the disk: a file copied in, deleted or renamed by hand shows in the list
// shortly after. The folder is made when missing. UI thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/folder_watch.h"
#include "core/observable/observable.h"

namespace nrv::core {

// The regular files under folder (recursively) whose extension is exactly `extension` (".cube"
// takes no ".CUBE"), sorted by file name without extension compared in upper case. An
// unreadable folder or subfolder lists what could be read.
std::vector<std::filesystem::path> listFilesWithExtension(const std::filesystem::path& folder,
                                                          const std::string& extension);

struct FolderFiles {
  bool listed = false;  // false until the first listing, and while the folder is unknown
  std::vector<std::filesystem::path> files;

  friend bool operator==(const FolderFiles&, const FolderFiles&) = default;
};

class FolderFileList {
 public:
  // An empty folder means none is known (no documents folder): nothing is listed.
  FolderFileList(std::filesystem::path folder, std::string extension);

  // Makes the folder where missing, lists it and from then on follows it. Once only.
  void start();
  // Lists the folder again at once (the watch also does it by itself).
  void refresh();

  const std::filesystem::path& folder() const { return folder_; }
  bool started() const { return started_; }
  const Observable<FolderFiles>& files() const { return files_; }

 private:
  std::filesystem::path folder_;
  std::string extension_;
  bool started_ = false;
  Observable<FolderFiles> files_;
  FolderWatch watch_;
};

}  // namespace nrv::core
