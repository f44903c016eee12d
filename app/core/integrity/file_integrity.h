// The start-up check of the files shipped beside the program against their expected digests.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/build_info/build_info.h"

namespace nrv::core {

class LogService;

// Style of the failure box: error icon with an OK button.
inline constexpr int kFailureBoxErrorStyle = 16;

// Shows the start-up failure text to the user; returns the box's answer.
using StartupFailureBox = std::function<int(const std::string& text, int style)>;

// MD5 of a file as 32 lower-case hexadecimal digits; none when it cannot be read.
std::optional<std::string> md5OfFile(const std::filesystem::path& path);

// The listed files, in table order, that are missing, unreadable or not as expected. Paths
// are relative to base_folder. Throws std::filesystem::filesystem_error when a file's
// existence cannot be tested.
std::vector<std::string> findDamagedFiles(const FileDigestTable& table,
                                          const std::filesystem::path& base_folder);

// "The following files are corrupted or missing:\n<paths>\nPlease UNINSTALL ..."
std::string integrityFailureText(const std::vector<std::string>& damaged_paths);

// Logs the check and its outcome. An empty table refuses the start without a box; damaged
// files are logged as fatal and shown in the failure box. True when the program may start.
bool checkFileIntegrity(const FileDigestTable& table, const std::filesystem::path& base_folder,
                        LogService& log, const StartupFailureBox& show_failure);

// The folder the running program was started from (not the working directory): the shipped
// files are found relative to it.
std::filesystem::path programDirectory();

}  // namespace nrv::core
