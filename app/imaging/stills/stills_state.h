// What the stills service publishes: the folders of the stills root, the selected folder, the
// stills of that folder and the still chosen for the overlay. Plain records with value
// equality, held in observables on the UI thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "imaging/stills/still_store.h"

namespace nrv::imaging {

enum class StillsLoad { loading, ready, failed };

struct StillsFolders {
  StillsLoad load = StillsLoad::loading;
  std::vector<std::filesystem::path> folders;  // the root's subfolders, in listing order
  std::string error;                           // why listing failed
  bool rootGone = false;  // the root was deleted: the list no longer follows the disk

  friend bool operator==(const StillsFolders&, const StillsFolders&) = default;
};

// Each selection is a new value, even of the same folder, so the list of stills reloads.
struct SelectedStillsFolder {
  std::optional<std::filesystem::path> folder;
  std::uint64_t generation = 0;

  friend bool operator==(const SelectedStillsFolder&, const SelectedStillsFolder&) = default;
};

struct StillsList {
  StillsLoad load = StillsLoad::ready;
  std::vector<StillEntry> stills;
  std::string error;

  friend bool operator==(const StillsList&, const StillsList&) = default;
};

}  // namespace nrv::imaging
