// The LUT and colormap files of the user's folders, as the LUT menu and the false-colour
// settings list them: each list follows its folder on disk, and a listing that no longer holds
// the file a setting names (lutPath, falseColorMapPath) sets that setting to none. Made by the
// program, started by the menus once they show. UI thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/files/folder_file_list.h"
#include "core/settings/settings_service.h"

namespace nrv::imaging {

class UserFileLists {
 public:
  // An empty folder is one the platform could not name: its list stays empty, with a warning.
  UserFileLists(core::SettingsService& settings, std::filesystem::path lutFolder,
                std::filesystem::path colormapFolder);

  // Each makes its folder where missing, lists it and follows it; a second call does nothing.
  void startLuts();
  void startColormaps();

  const core::FolderFileList& luts() const { return luts_; }
  const core::FolderFileList& colormaps() const { return colormaps_; }

 private:
  using PathField = std::optional<std::string> core::AppSettings::*;
  void forgetUnlisted(PathField field, const core::FolderFiles& listing);

  core::SettingsService& settings_;
  core::FolderFileList luts_;
  core::FolderFileList colormaps_;
  core::Subscription lutListing_;
  core::Subscription colormapListing_;
};

}  // namespace nrv::imaging
