/*
 * Turns Qt's standard locations into the application's folder paths and creates folders on
 * request. The four user folders are built on documentsDirectory(), so each call asks Qt again and
 * passes on its FolderLookupError.
 */
#include "core/folders/user_folders.h"

#include <QStandardPaths>

#include "core/folders/native_path.h"

namespace nrv::core {
namespace {

std::filesystem::path standardLocation(QStandardPaths::StandardLocation location,
                                       const char* error_text) {
  const QString folder = QStandardPaths::writableLocation(location);
  // Qt reports a location it cannot determine as an empty string; without this test userFolder()
  // would yield the relative path NorvantaPRO/logs, under the working directory.
  if (folder.isEmpty()) {
    throw FolderLookupError(error_text);
  }
  return nativePath(folder);
}

std::filesystem::path userFolder(const char* name) {
  return documentsDirectory() / "NorvantaPRO" / name;
}

}  // namespace

std::filesystem::path documentsDirectory() {
  return standardLocation(QStandardPaths::DocumentsLocation,
                          "Unable to get application documents directory");
}

std::filesystem::path logsFolder() { return userFolder("logs"); }
std::filesystem::path lutsFolder() { return userFolder("luts"); }
std::filesystem::path colormapsFolder() { return userFolder("colormaps"); }
std::filesystem::path stillsFolder() { return userFolder("stills"); }

void ensureUserFolders() {
  // The list is complete before the loop starts, so a failed lookup throws before a folder is
  // made. Existing folders are no error for create_directories().
  for (const auto& folder : {logsFolder(), lutsFolder(), colormapsFolder(), stillsFolder()}) {
    std::filesystem::create_directories(folder);
  }
}

std::filesystem::path applicationDataDirectory() {
  auto folder =
      standardLocation(QStandardPaths::AppDataLocation, "Unable to get application data directory");
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace nrv::core
