// Names of stills folders and files: date stamps in the local calendar, dated folders, and
// the names a user may give a new folder.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nrv::imaging {

inline constexpr std::string_view stillFileExtension = ".nrvstill.gz";

// The year as a plain number, then month and day as two digits each ("20270101").
std::string formatDateStamp(std::chrono::system_clock::time_point time);
// The date stamp, "_", then hour, minute and second as two digits each ("20270101_093005").
std::string formatDateTimeStamp(std::chrono::system_clock::time_point time);

// Seven to nine decimal digits and nothing else.
bool isDatedFolderName(std::string_view name);

// "<date-time stamp>.nrvstill.gz"; with a number above 0, "<stamp>_<number>.nrvstill.gz", for
// a second still taken in the same second.
std::string stillFileName(std::chrono::system_clock::time_point takenAt, int number = 0);

// Why a name cannot be a new folder directly below the stills root (empty, a path separator,
// ".." or "." or a leading dot, an absolute path, a control character), or none when it can.
std::optional<std::string> refuseFolderName(std::string_view name);

}  // namespace nrv::imaging
