// The stills root ("NorvantaPRO/stills" in the documents folder), its folders (one level,
// dated "20270101" or named by the user) and the still files in them.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nrv::imaging {

// The root's direct subfolders, in the order the file system lists them. Throws
// std::filesystem::filesystem_error when the root cannot be listed.
std::vector<std::filesystem::path> listStillsFolders(const std::filesystem::path& root);

// The folder's regular files, in listing order, but not the temporary files of a write under
// way. Throws std::filesystem::filesystem_error when the folder cannot be listed.
std::vector<std::filesystem::path> listStillFiles(const std::filesystem::path& folder);

// Where a still taken at takenAt goes: the folder of the selected name, unless none is
// selected or it is a dated folder, in which case the dated folder of the capture's day.
std::filesystem::path saveFolderFor(const std::filesystem::path& root,
                                    const std::optional<std::string>& selectedFolderName,
                                    std::chrono::system_clock::time_point takenAt);

struct FolderCreation {
  enum class Outcome { created, exists, refused, failed };
  Outcome outcome = Outcome::failed;
  std::filesystem::path path;
  std::string message;  // why it was not created

  friend bool operator==(const FolderCreation&, const FolderCreation&) = default;
};

// Makes the folder name directly below the root. A name that could reach anywhere else (see
// refuseFolderName) is refused before the file system is asked.
FolderCreation createStillsFolder(const std::filesystem::path& root, const std::string& name);

}  // namespace nrv::imaging
