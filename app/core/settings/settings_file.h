// config.json on disk. Writes go to a temporary file in the same folder that is renamed
// over config.json, so a crash mid-save leaves the previous file whole.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <QString>

#include "core/settings/app_settings.h"
#include "core/settings/settings_error.h"
#include "core/settings/settings_json.h"

namespace nrv::core {

inline constexpr const char* settingsFileName = "config.json";
inline constexpr const char* supportDirectoryMissingMessage =
    "Unable to get application support directory";

// The folder of config.json: QStandardPaths::AppConfigLocation (on Linux
// $XDG_CONFIG_HOME/<organisation>/<application>). Looked up on every call, never cached.
std::optional<QString> getSupportDirectory();

QString settingsFilePath(const QString& directory);
// The path as messages show it, with this platform's separator.
QString settingsFileDisplayPath(const QString& directory);

struct SettingsFileCreated {
  bool operator==(const SettingsFileCreated&) const = default;
};
using SettingsFileRead = std::variant<AppSettings, SettingsFileCreated, SettingsError>;

// Far above any real settings file; a larger file is refused before it is read.
inline constexpr qint64 settingsFileSizeLimit = 16 * 1024 * 1024;

// Reads and strictly checks config.json. When there is none, creates it (with any missing
// folders) holding `initial` as compact JSON. Only a regular file (or a link to one) of at
// most settingsFileSizeLimit bytes is read; anything else (a FIFO, a device) is a
// file-system error that names the reason.
SettingsFileRead readOrCreateSettingsFile(const QString& path, const AppSettings& initial);

// The record in config.json; none when the file is missing or is not a valid settings file.
std::optional<AppSettings> readSettingsFileIfValid(const QString& path);

// An advisory lock (flock) on the folder of config.json, held while it lives. Instances of the
// program that share a home take it around each read-merge-write of the file, so one instance's
// save never undoes another's. Waits while another holder has it; holds nothing when the
// folder cannot be opened (the save then fails on its own).
class SettingsFolderLock {
 public:
  explicit SettingsFolderLock(const QString& settingsPath);
  ~SettingsFolderLock();
  SettingsFolderLock(const SettingsFolderLock&) = delete;
  SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

 private:
  int fd_ = -1;
};

// Replaces the whole file atomically. The folder must exist. A record with a non-finite
// number is refused and nothing is written.
std::optional<SettingsError> writeSettingsFile(const QString& path, const AppSettings& settings,
                                               JsonLayout layout);

// The two halves of writeSettingsFile. Until the second has run, `path` is untouched.
std::variant<QString, SettingsError> writeTemporarySettingsFile(const QString& path,
                                                                const std::string& text);
std::optional<SettingsError> replaceWithTemporaryFile(const QString& temporaryPath,
                                                      const QString& path);

// Copies a file that failed to load to the first free name of path + ".bad", ".bad.1",
// ".bad.2", ..., never over an older copy. Yields the copy's path, or an empty path when
// there was no file to keep: none, or one that is not a regular file (a FIFO or a device
// holds no settings, and copying it might never end).
std::variant<QString, SettingsError> keepRejectedSettingsFile(const QString& path);

}  // namespace nrv::core
