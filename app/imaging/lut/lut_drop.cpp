/*
 * Copies LUT files into a folder one by one and reports an outcome for each, in the order given.
 * copyOne() reads the whole source, writes it to a temporary file in the target folder and
 * hard-links that to the final name, so the name never shows a half-written file. When the name is
 * taken, before or during the copy, existingOutcome() compares the bytes to tell the same file
 * from a different one.
 */
#include "imaging/lut/lut_drop.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "core/log/log_service.h"

namespace nrv::imaging {
namespace fs = std::filesystem;
namespace {

// nullopt means the file could not be opened or read; an empty file gives an empty string and is
// copied like any other.
std::optional<std::string> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// For look.cube the name is like ".look.cube.12345.partial": its extension is not ".cube", and the
// random number keeps parallel copies apart. It lies in the target's folder because a hard link
// cannot cross file systems.
fs::path temporaryBeside(const fs::path& target) {
  std::random_device random;
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::to_string(random()) + ".partial");
}

LutCopyOutcome existingOutcome(const std::string& bytes, const fs::path& target) {
  const auto there = readBytes(target);
  // A target that cannot be read counts as a different file.
  if (there && *there == bytes) return LutCopyOutcome::sameFileThere;
  core::logService().logWarning(
      "A different LUT named " + target.filename().string() +
          " is in the LUT folder already; the dropped file was not copied.",
      core::LogServices::gfx);
  return LutCopyOutcome::nameTaken;
}

LutCopy copyOne(const fs::path& source, const fs::path& folder) {
  LutCopy result{source, LutCopyOutcome::failed, {}};
  std::error_code ec;
  // A directory or other non-regular file is reported as missing too.
  if (!fs::is_regular_file(source, ec)) {
    result.outcome = LutCopyOutcome::missing;
    return result;
  }
  const auto bytes = readBytes(source);
  if (!bytes) {
    result.error = "could not read " + source.string();
    return result;
  }
  const fs::path target = folder / source.filename();
  // Spares the write in the usual case; the link below is what decides when the name appears
  // later.
  if (fs::exists(target, ec)) {
    result.outcome = existingOutcome(*bytes, target);
    return result;
  }
  const fs::path temporary = temporaryBeside(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffer, so a late write error such as a full disk shows in the stream
    // state tested next.
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      result.error = "could not write " + temporary.string();
      return result;
    }
  }
  // A hard link fails when the name exists, so a file that appeared meanwhile is never replaced.
  fs::create_hard_link(temporary, target, ec);
  // Kept aside because the remove below overwrites ec.
  const std::error_code linkError = ec;
  fs::remove(temporary, ec);
  if (!linkError) {
    result.outcome = LutCopyOutcome::copied;
  } else if (fs::exists(target, ec)) {
    result.outcome = existingOutcome(*bytes, target);
  } else {
    result.error = linkError.message();
  }
  return result;
}

}  // namespace

std::vector<fs::path> droppedLutFiles(const std::vector<fs::path>& dropped) {
  std::vector<fs::path> kept;
  for (const fs::path& path : dropped) {
    if (path.extension() == ".cube") kept.push_back(path);
  }
  return kept;
}

std::vector<LutCopy> copyDroppedLuts(const std::vector<fs::path>& files, const fs::path& folder) {
  std::vector<LutCopy> results;
  std::error_code ec;
  // The error is not examined here: without the folder, each write in copyOne() fails and is
  // reported for its file.
  fs::create_directories(folder, ec);
  for (const fs::path& file : files) {
    LutCopy result = copyOne(file, folder);
    if (result.outcome == LutCopyOutcome::failed) {
      core::logService().logError(
          "Could not copy the dropped LUT " + file.filename().string() + ": " + result.error,
          core::LogServices::gfx);
    }
    results.push_back(std::move(result));
  }
  return results;
}

}  // namespace nrv::imaging
