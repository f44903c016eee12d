/*
 * Compares shipped files with a table of MD5 digests and decides whether the program may start.
 * checkFileIntegrity() drives the run: findDamagedFiles() hashes the listed files through
 * md5OfFile(), and a non-empty result becomes one text for both the log and the failure box.
 * Nothing is kept between calls; the caller supplies table, folder, log and box.
 */
#include "core/integrity/file_integrity.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <system_error>

#include "core/log/log_service.h"

namespace nrv::core {

std::optional<std::string> md5OfFile(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  QCryptographicHash hash(QCryptographicHash::Md5);
  if (!hash.addData(&file)) {
    return std::nullopt;
  }
  return hash.result().toHex().toStdString();
}

std::vector<std::string> findDamagedFiles(const FileDigestTable& table,
                                          const std::filesystem::path& base_folder) {
  std::vector<std::string> damaged;
  for (const FileDigest& expected : table) {
    const std::filesystem::path path = base_folder / expected.path;
    std::error_code error;
    // A missing file gives false with no error set, so it ends up in the damaged list; only a test
    // that itself fails, such as in a parent folder that may not be searched, throws.
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
      throw std::filesystem::filesystem_error("Unable to check " + expected.path, path, error);
    }
    const std::optional<std::string> actual = exists ? md5OfFile(path) : std::nullopt;
    // The comparison is exact, so the table must hold lower-case digits as md5OfFile() makes them.
    if (!actual || *actual != expected.md5) {
      damaged.push_back(expected.path);
    }
  }
  return damaged;
}

std::string integrityFailureText(const std::vector<std::string>& damaged_paths) {
  std::string text = "The following files are corrupted or missing:\n";
  for (std::size_t i = 0; i < damaged_paths.size(); ++i) {
    if (i > 0) {
      text += "\n";
    }
    text += damaged_paths[i];
  }
  text +=
      "\nPlease UNINSTALL and then reinstall the application.\n"
      "Reinstalling without uninstalling first may not fix the issue.";
  return text;
}

bool checkFileIntegrity(const FileDigestTable& table, const std::filesystem::path& base_folder,
                        LogService& log, const StartupFailureBox& show_failure) {
  log.logInfo("Checking file integrity...");
  if (table.empty()) {
    log.logWarning("No file hashes found.");
    return false;
  }
  const std::vector<std::string> damaged = findDamagedFiles(table, base_folder);
  if (damaged.empty()) {
    log.logSuccess("File integrity check passed.");
    return true;
  }
  const std::string text = integrityFailureText(damaged);
  // Logged before the box is shown, since the box may block until the user answers.
  log.logFatal(text);
  if (show_failure) {
    show_failure(text, kFailureBoxErrorStyle);
  }
  return false;
}

std::filesystem::path programDirectory() {
  // applicationDirPath() needs an application object; before one exists the Linux link
  // /proc/self/exe names the executable, and the working directory is the last resort.
  if (QCoreApplication::instance() != nullptr) {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
  }
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : executable.parent_path();
}

}  // namespace nrv::core
