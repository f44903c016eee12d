/*
 * Ties two folder listings to the settings that name a file in them. The constructor subscribes
 * forgetUnlisted() to both lists, and startLuts() and startColormaps() set them going later. From
 * then on a listing without the stored file clears that setting.
 */
#include "imaging/lut/user_file_lists.h"

#include <algorithm>

#include "core/log/log_service.h"

namespace nrv::imaging {

// The members are initialised in the order of their declaration: the callbacks use settings_, and
// the subscriptions need the lists, so both must stay declared after them.
UserFileLists::UserFileLists(core::SettingsService& settings, std::filesystem::path lutFolder,
                             std::filesystem::path colormapFolder)
    : settings_(settings),
      luts_(std::move(lutFolder), ".cube"),
      colormaps_(std::move(colormapFolder), ".json"),
      lutListing_(luts_.files().subscribe([this](const core::FolderFiles& listing) {
        forgetUnlisted(&core::AppSettings::lutPath, listing);
      })),
      colormapListing_(colormaps_.files().subscribe([this](const core::FolderFiles& listing) {
        forgetUnlisted(&core::AppSettings::falseColorMapPath, listing);
      })) {}

void UserFileLists::startLuts() {
  // The test of started() keeps a second call from repeating the warning.
  if (luts_.folder().empty() && !luts_.started()) {
    core::logService().logWarning("LUT directory is null. Couldn't read LUT files.",
                                  core::LogServices::gfx);
  }
  luts_.start();
}

void UserFileLists::startColormaps() {
  if (colormaps_.folder().empty() && !colormaps_.started()) {
    core::logService().logWarning("Colormap directory is null. Couldn't read colormap files.",
                                  core::LogServices::gfx);
  }
  colormaps_.start();
}

// The field is a pointer to member, so the same code serves lutPath and falseColorMapPath.
void UserFileLists::forgetUnlisted(PathField field, const core::FolderFiles& listing) {
  const std::optional<std::string>& stored = settings_.value().*field;
  // Without a completed listing, an absent file proves nothing and the setting stays.
  if (!listing.listed || !stored || stored->empty()) return;
  // Whole paths are compared, so a file of the same name in another folder does not count as
  // listed.
  const bool listed =
      std::any_of(listing.files.begin(), listing.files.end(),
                  [&](const std::filesystem::path& file) { return file == *stored; });
  if (listed) return;
  settings_.update([field](core::AppSettings next) {
    next.*field = std::nullopt;
    return next;
  });
}

}  // namespace nrv::imaging
