/*
 * Lists the files of one extension below a folder and publishes the list anew when the watch
 * reports a change. The first listing comes from start(), after it has made the folder. Each
 * refresh hands the current folder tree to the watch, and the watch calls refresh in turn, which
 * is how subfolders made later come to be followed.
 */
#include "core/files/folder_file_list.h"

#include <algorithm>
#include <cctype>

#include "core/log/log_service.h"

namespace nrv::core {
namespace {

namespace fs = std::filesystem;

std::string upper(std::string text) {
  // toupper is undefined for negative values, which a plain char gives for bytes above 127; hence
  // the unsigned parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The folder and every subfolder below it: each one is watched, as a change inside a
// subfolder tells only that subfolder's watch.
std::vector<fs::path> folderTree(const fs::path& folder) {
  std::vector<fs::path> folders{folder};
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(
           folder, fs::directory_options::skip_permission_denied, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory(error)) folders.push_back(it->path());
  }
  return folders;
}

}  // namespace

std::vector<fs::path> listFilesWithExtension(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(
           folder, fs::directory_options::skip_permission_denied, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == extension)
      files.push_back(it->path());
  }
  // "A.cube" comes before "b.cube"; names equal in upper case keep the order in which the
  // directory walk found them.
  std::stable_sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return upper(a.stem().string()) < upper(b.stem().string());
  });
  return files;
}

FolderFileList::FolderFileList(fs::path folder, std::string extension)
    : folder_(std::move(folder)), extension_(std::move(extension)), watch_([this] { refresh(); }) {}

void FolderFileList::start() {
  if (started_) return;
  started_ = true;
  if (folder_.empty()) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    logService().logError("Could not create the folder " + folder_.string() + ": " +
                          error.message());
  }
  refresh();
}

void FolderFileList::refresh() {
  if (folder_.empty()) return;
  // Watching comes before listing: a file that arrives between the two steps is then reported and
  // listed by the next refresh, not missed.
  watch_.watch(folderTree(folder_));
  files_.set({true, listFilesWithExtension(folder_, extension_)});
}

}  // namespace nrv::core
