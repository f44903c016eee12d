// Paths as the bytes the system uses. Qt decodes the environment's paths (HOME, the XDG
// folders) as UTF-8, so a home folder whose name is not valid UTF-8 comes back with U+FFFD in
// it, and encoding that again names a different folder. These helpers give back the bytes of
// the environment variable a Qt path was made from, so files land where the user's home is.
#pragma once

#include <filesystem>
#include <string>

#include <QString>

namespace nrv::core {

// The bytes of `path` for system calls: where it starts with the decoded value of HOME or one
// of the XDG base folders, that start is the variable's own bytes; the rest is UTF-8.
std::string nativePathBytes(const QString& path);
std::filesystem::path nativePath(const QString& path);

}  // namespace nrv::core
