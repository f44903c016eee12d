/*
 * Lists the stills folders and the files in them, picks the folder a new still belongs in, and
 * creates folders the user names. No state is kept: each call asks the file system again, and
 * saveFolderFor only computes a path, without creating it.
 */
#include "imaging/stills/still_folders.h"

#include "imaging/stills/still_names.h"

namespace nrv::imaging {
namespace {

namespace fs = std::filesystem;

// Must stay equal to the writer's prefix, or half-written files would be listed as stills.
constexpr std::string_view temporaryPrefix = ".nrv-write-";  // see core/files/atomic_file.cpp

}  // namespace

std::vector<fs::path> listStillsFolders(const fs::path& root) {
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    std::error_code error;
    // With an error code, an entry that can't be examined is left out instead of ending the whole
    // listing.
    if (entry.is_directory(error)) folders.push_back(entry.path());
  }
  return folders;
}

std::vector<fs::path> listStillFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code error;
    if (!entry.is_regular_file(error)) continue;
    if (entry.path().filename().string().starts_with(temporaryPrefix)) continue;
    files.push_back(entry.path());
  }
  return files;
}

fs::path saveFolderFor(const fs::path& root, const std::optional<std::string>& selectedFolderName,
                       std::chrono::system_clock::time_point takenAt) {
  // With "20270101" selected, a still taken on 2 January 2027 goes to "20270102".
  if (!selectedFolderName || isDatedFolderName(*selectedFolderName))
    return root / formatDateStamp(takenAt);
  return root / *selectedFolderName;
}

FolderCreation createStillsFolder(const fs::path& root, const std::string& name) {
  using Outcome = FolderCreation::Outcome;
  // Has to come before the join, since an absolute name would replace root in root / name.
  if (auto refused = refuseFolderName(name)) return {Outcome::refused, {}, *refused};
  const fs::path path = root / name;
  std::error_code error;
  // The link itself is examined, not its target, so a dangling link also counts as taking the
  // name.
  if (fs::exists(fs::symlink_status(path, error)))
    return {Outcome::exists, path, "Directory already exists"};
  if (!fs::create_directory(path, error) || error) {
    if (error == std::errc::file_exists) return {Outcome::exists, path, "Directory already exists"};
    return {Outcome::failed, path, "Creation failed: " + path.string() + ": " + error.message()};
  }
  return {Outcome::created, path, {}};
}

}  // namespace nrv::imaging
