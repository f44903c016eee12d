#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Copying ".cube" files dropped onto the window into the LUT folder: atomically, and never
// over a file already there.
namespace nrv::imaging {

enum class LutCopyOutcome {
  copied,
  sameFileThere,  // a file of that name with the same bytes is there already
  nameTaken,      // a different file of that name is there; it is kept and nothing copied
  missing,        // the dropped file does not exist
  failed,         // reading or writing failed; nothing is left behind
};

struct LutCopy {
  std::filesystem::path source;
  LutCopyOutcome outcome = LutCopyOutcome::failed;
  std::string error;  // for failed

  friend bool operator==(const LutCopy&, const LutCopy&) = default;
};

// The dropped paths whose extension is exactly ".cube" (upper case is not taken).
std::vector<std::filesystem::path> droppedLutFiles(
    const std::vector<std::filesystem::path>& dropped);

// Copies each file to folder/<its name> (folder created with its parents when missing) through
// a temporary file that is linked into place only when no file has that name, and logs a warning
// for each name already taken by a different file.
std::vector<LutCopy> copyDroppedLuts(const std::vector<std::filesystem::path>& files,
                                     const std::filesystem::path& folder);

}  // namespace nrv::imaging
