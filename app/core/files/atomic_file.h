// Files written whole or not at all: the bytes go to a temporary file in the target's folder,
// are flushed to disk, and only then take the target's name in one step. A crash at any moment
// leaves either the old file or the new one, never a part of either.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace nrv::core {

// Writes a new file in folder under the first name of nameFor(0), nameFor(1), ... that no
// entry has yet, and returns its path; an existing file is never replaced, even by a writer
// that races this one. Throws std::filesystem::filesystem_error on failure.
std::filesystem::path writeNewFileAtomically(const std::filesystem::path& folder,
                                             const std::function<std::string(int)>& nameFor,
                                             std::span<const std::uint8_t> bytes);

// Replaces the contents of an existing file. Returns false, and creates nothing, when the
// file is gone (also when it goes while the bytes are written). Throws
// std::filesystem::filesystem_error on failure.
bool replaceExistingFileAtomically(const std::filesystem::path& path,
                                   std::span<const std::uint8_t> bytes);

// Writes a file whole or not at all, replacing one of that name: `write` fills the temporary
// file by its path (so a library that opens files itself can write it); the file is then flushed
// to disk and takes the target's name. Throws std::filesystem::filesystem_error on failure, and
// what `write` throws; the temporary file never stays behind.
void writeFileAtomically(const std::filesystem::path& target,
                         const std::function<void(const std::filesystem::path& temporary)>& write);

}  // namespace nrv::core
