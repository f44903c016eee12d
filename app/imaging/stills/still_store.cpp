/*
 * Moves stills between memory and disk. A load reads one file whole and decodes it, and a folder
 * load repeats that for each listed file, sorting what comes back into stills and skipped files. A
 * save picks the folder, encodes the frame and writes it as a new file. A bad file becomes an
 * error text in its result, while failed listings and writes reach the caller as exceptions.
 */
#include "imaging/stills/still_store.h"

#include <fstream>
#include <iterator>

#include "core/files/atomic_file.h"
#include "imaging/stills/still_file.h"
#include "imaging/stills/still_folders.h"
#include "imaging/stills/still_names.h"

namespace nrv::imaging {
namespace {

namespace fs = std::filesystem;

// No compressed still comes near this; a larger file is not read into memory at all.
constexpr std::uintmax_t maxStillFileBytes = maxStillJsonBytes;

std::vector<std::uint8_t> readWholeFile(const fs::path& file) {
  const std::uintmax_t size = fs::file_size(file);
  if (size > maxStillFileBytes) {
    throw StillFileError("The file is " + std::to_string(size) +
                         " bytes, more than a still can be");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw StillFileError("The file cannot be opened");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken ends the read early; the count catches that, so no
  // zero-filled tail reaches the decoder.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
    throw StillFileError("The file cannot be read whole");
  return bytes;
}

}  // namespace

StillLoad loadStillFile(const fs::path& file) {
  std::error_code missing;
  if (!fs::exists(file, missing)) return {};
  try {
    return {decodeStillFile(readWholeFile(file)), {}};
  } catch (const std::exception& error) {
    return {std::nullopt, error.what()};
  }
}

StillFolderContents loadStillFolder(const fs::path& folder) {
  StillFolderContents contents;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return contents;
  for (const fs::path& file : listStillFiles(folder)) {
    StillLoad load = loadStillFile(file);
    // A file deleted since the listing has neither frame nor error and lands in neither list.
    if (load.frame) {
      contents.stills.push_back({std::move(*load.frame), file});
    } else if (!load.error.empty()) {
      contents.skipped.push_back({file, std::move(load.error)});
    }
  }
  return contents;
}

fs::path saveStill(const fs::path& root, const std::optional<std::string>& selectedFolderName,
                   const ReferenceFrame& frame) {
  const fs::path folder = saveFolderFor(root, selectedFolderName, frame.takenAt);
  fs::create_directories(folder);
  const std::vector<std::uint8_t> bytes = encodeStillFile(frame);
  // Number 0 gives 20270101_093005.nrvstill.gz, number 1 gives 20270101_093005_1.nrvstill.gz.
  return core::writeNewFileAtomically(
      folder, [&frame](int number) { return stillFileName(frame.takenAt, number); }, bytes);
}

bool updateStillFile(const fs::path& file, const ReferenceFrame& frame) {
  return core::replaceExistingFileAtomically(file, encodeStillFile(frame));
}

}  // namespace nrv::imaging
