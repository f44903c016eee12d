// Where the application keeps the user's files: logs, LUTs, colour maps and stills under the
// documents folder, and its own data (crash reports) in the application data folder.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace nrv::core {

class FolderLookupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user's documents folder. Throws FolderLookupError
// "Unable to get application documents directory" when the platform names none.
std::filesystem::path documentsDirectory();

// Folders under the documents folder ("NorvantaPRO/logs" and its siblings).
std::filesystem::path logsFolder();
std::filesystem::path lutsFolder();
std::filesystem::path colormapsFolder();
std::filesystem::path stillsFolder();

// Creates the four folders above where missing. Throws FolderLookupError when the documents
// folder is unknown, std::filesystem::filesystem_error when a folder cannot be made.
void ensureUserFolders();

// The application's own data folder (Qt's AppDataLocation, ~/.local/share/NorvantaPro),
// created where missing. Throws FolderLookupError when the platform names none.
std::filesystem::path applicationDataDirectory();

}  // namespace nrv::core
