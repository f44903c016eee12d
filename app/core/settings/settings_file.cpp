#include "core/settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace nrv::core {
namespace {

constexpr int maxRejectedCopies = 1000;

SettingsError fileSystemError(const QString& what, const QString& path, const QString& reason) {
  return SettingsError{SettingsErrorKind::fileSystem,
                       (what + " " + QDir::toNativeSeparators(path) + ": " + reason).toStdString()};
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Makes a completed rename durable; failure here loses nothing, so it is not reported.
void syncFolderOf(const QString& path) {
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::optional<QString> getSupportDirectory() {
  const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (directory.isEmpty()) {
    return std::nullopt;
  }
  return directory;
}

QString settingsFilePath(const QString& directory) { return directory + "/" + settingsFileName; }

QString settingsFileDisplayPath(const QString& directory) {
  return QDir::toNativeSeparators(settingsFilePath(directory));
}

SettingsFileRead readOrCreateSettingsFile(const QString& path, const AppSettings& initial) {
  if (!QFileInfo::exists(path)) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
      return fileSystemError("Could not create the folder of", path, "mkpath failed");
    }
    if (auto error = writeSettingsFile(path, initial, JsonLayout::compact)) {
      return *error;
    }
    return SettingsFileCreated{};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return fileSystemError("Could not open", path, file.errorString());
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return fileSystemError("Could not read", path, file.errorString());
  }
  const SettingsParseResult parsed =
      settingsFromText(std::string_view(bytes.constData(), bytes.size()));
  if (const auto* error = std::get_if<SettingsError>(&parsed)) {
    return *error;
  }
  return std::get<AppSettings>(parsed);
}

std::optional<SettingsError> writeSettingsFile(const QString& path, const AppSettings& settings,
                                               JsonLayout layout) {
  if (const auto field = firstNonFiniteField(settings)) {
    return SettingsError{SettingsErrorKind::argument,
                         "Cannot save settings: " + *field + " is not a finite number"};
  }
  auto temporary = writeTemporarySettingsFile(path, settingsText(settings, layout));
  if (const auto* error = std::get_if<SettingsError>(&temporary)) {
    return *error;
  }
  return replaceWithTemporaryFile(std::get<QString>(temporary), path);
}

std::variant<QString, SettingsError> writeTemporarySettingsFile(const QString& path,
                                                                const std::string& text) {
  QTemporaryFile file(path + ".XXXXXX.tmp");
  file.setAutoRemove(true);  // until the data is known to be on disk
  if (!file.open()) {
    return fileSystemError("Could not create a temporary file for", path, file.errorString());
  }
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.flush()) {
    return fileSystemError("Could not write", file.fileName(), file.errorString());
  }
  if (::fsync(file.handle()) != 0) {
    return fileSystemError("Could not write", file.fileName(), errnoText(errno));
  }
  file.close();
  file.setAutoRemove(false);
  return file.fileName();
}

std::optional<SettingsError> replaceWithTemporaryFile(const QString& temporaryPath,
                                                      const QString& path) {
  // rename(2) replaces the target in one step; QFile::rename would refuse an existing target.
  if (std::rename(QFile::encodeName(temporaryPath).constData(),
                  QFile::encodeName(path).constData()) != 0) {
    const int error = errno;
    QFile::remove(temporaryPath);
    return fileSystemError("Could not replace", path, errnoText(error));
  }
  syncFolderOf(path);
  return std::nullopt;
}

std::variant<QString, SettingsError> keepRejectedSettingsFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    return QString();
  }
  for (int attempt = 0; attempt < maxRejectedCopies; ++attempt) {
    const QString candidate =
        attempt == 0 ? path + ".bad" : path + ".bad." + QString::number(attempt);
    if (QFileInfo::exists(candidate)) {
      continue;
    }
    QFile source(path);
    if (!source.copy(candidate)) {
      return fileSystemError("Could not keep a copy of", path, source.errorString());
    }
    return candidate;
  }
  return fileSystemError("Could not keep a copy of", path, "too many earlier copies");
}

}  // namespace nrv::core
