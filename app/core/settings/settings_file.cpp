#include "core/settings/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// A file descriptor closed when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool isRegularFile(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// The whole file, read only when it is a regular file within the size limit. Opening does not
// wait (O_NONBLOCK), so a FIFO in its place is refused instead of hanging the start.
std::variant<std::string, SettingsError> readRegularFile(const QString& path) {
  const FileHandle file(
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.fd() < 0) {
    return fileSystemError("Could not open", path, errnoText(errno));
  }
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) {
    return fileSystemError("Could not read", path, errnoText(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    return fileSystemError("Could not open", path, "it is not a regular file");
  }
  if (status.st_size > settingsFileSizeLimit) {
    return fileSystemError("Could not read", path,
                           "it holds " + QString::number(status.st_size) + " bytes, more than " +
                               QString::number(settingsFileSizeLimit));
  }
  // Reads to the end, but never past the limit: the file may grow while it is read.
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(file.fd(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return fileSystemError("Could not read", path, errnoText(errno));
    if (count == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
    if (static_cast<qint64>(bytes.size()) > settingsFileSizeLimit) {
      return fileSystemError("Could not read", path,
                             "it holds more than " + QString::number(settingsFileSizeLimit) +
                                 " bytes");
    }
  }
  return bytes;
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
  auto bytes = readRegularFile(path);
  if (const auto* error = std::get_if<SettingsError>(&bytes)) {
    return *error;
  }
  const std::string& text = std::get<std::string>(bytes);
  const SettingsParseResult parsed = settingsFromText(text);
  if (const auto* error = std::get_if<SettingsError>(&parsed)) {
    return *error;
  }
  return std::get<AppSettings>(parsed);
}

std::optional<AppSettings> readSettingsFileIfValid(const QString& path) {
  if (!QFileInfo::exists(path)) {
    return std::nullopt;
  }
  const auto bytes = readRegularFile(path);
  const auto* text = std::get_if<std::string>(&bytes);
  if (text == nullptr) {
    return std::nullopt;
  }
  const SettingsParseResult parsed = settingsFromText(*text);
  if (const auto* settings = std::get_if<AppSettings>(&parsed)) {
    return *settings;
  }
  return std::nullopt;
}

SettingsFolderLock::SettingsFolderLock(const QString& settingsPath) {
  const QByteArray folder = QFile::encodeName(QFileInfo(settingsPath).absolutePath());
  fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    return;
  }
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
}

SettingsFolderLock::~SettingsFolderLock() {
  if (fd_ >= 0) {
    ::close(fd_);  // releases the lock
  }
}

std::optional<SettingsError> writeSettingsFile(const QString& path, const AppSettings& settings,
                                               JsonLayout layout) {
  if (const auto field = firstNonFiniteField(settings)) {
    return SettingsError{SettingsErrorKind::argument,
                         "Cannot save settings: " + *field + " is not a finite number"};
  }
  if (const auto field = firstOutOfRangeField(settings)) {
    return SettingsError{SettingsErrorKind::argument, "Cannot save settings: " + *field};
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
  if (!QFileInfo::exists(path) || !isRegularFile(path)) {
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
