// Reading and writing still files on disk. Blocking: the stills worker runs these, never the
// UI thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "imaging/stills/reference_frame.h"

namespace nrv::imaging {

// One still of a folder and the file it came from.
struct StillEntry {
  ReferenceFrame frame;
  std::filesystem::path file;

  friend bool operator==(const StillEntry&, const StillEntry&) = default;
};

struct StillLoad {
  std::optional<ReferenceFrame> frame;
  std::string error;  // why there is none; empty when the file is simply gone
};

// Reads and checks one file; never throws.
StillLoad loadStillFile(const std::filesystem::path& file);

struct SkippedStill {
  std::filesystem::path file;
  std::string error;

  friend bool operator==(const SkippedStill&, const SkippedStill&) = default;
};

struct StillFolderContents {
  std::vector<StillEntry> stills;     // in listing order
  std::vector<SkippedStill> skipped;  // files that are not readable stills
};

// Every readable still of the folder; a folder that does not exist holds none. Throws
// std::filesystem::filesystem_error when the folder cannot be listed.
StillFolderContents loadStillFolder(const std::filesystem::path& folder);

// Writes the still as a new file in its folder (see saveFolderFor), made with its parents when
// missing, and returns the file. A second still of the same second gets a name of its own.
// Throws std::filesystem::filesystem_error on failure.
std::filesystem::path saveStill(const std::filesystem::path& root,
                                const std::optional<std::string>& selectedFolderName,
                                const ReferenceFrame& frame);

// Rewrites an existing still file whole (with its new thumbnail). False when the file has
// gone, which is not made again. Throws std::filesystem::filesystem_error on failure.
bool updateStillFile(const std::filesystem::path& file, const ReferenceFrame& frame);

}  // namespace nrv::imaging
