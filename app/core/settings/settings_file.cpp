/*
 * Reads, creates, saves and sets aside the settings file with plain POSIX calls. Loading goes
 * through readRegularFile and then settingsFromText, while a missing file is created through
 * writeSettingsFile. A save checks the record, writes and syncs a temporary file, and renames it
 * over the target, so the target changes in a single step at the end. SettingsFolderLock is not
 * taken by these functions: the caller must hold it around keeping a rejected file, reading and
 * writing.
 */
#include "core/settings/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/folders/native_path.h"

namespace nrv::core {
namespace {

// Names run from ".bad" through ".bad.1" to ".bad.999"; once all are taken,
// keepRejectedSettingsFile reports an error.
constexpr int maxRejectedCopies = 1000;

SettingsError fileSystemError(const QString& what, const QString& path, const QString& reason) {
  return SettingsError{SettingsErrorKind::fileSystem,
                       (what + " " + QDir::toNativeSeparators(path) + ": " + reason).toStdString()};
}

// Copies the text at once, since strerror may reuse its buffer.
QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Every system call takes the path's own bytes (see native_path.h), never Qt's re-encoding.
std::string bytesOf(const QString& path) { return nativePathBytes(path); }
// A relative path is resolved against the current directory, so "/a/b/config.json" gives "/a/b"
// and a bare "config.json" gives the working folder.
std::string folderBytesOf(const QString& path) { return bytesOf(QFileInfo(path).absolutePath()); }

// Follows links, and every stat failure counts as absent, so a dangling link gives false.
bool pathExists(const QString& path) {
  struct stat status {};
  return ::stat(bytesOf(path).c_str(), &status) == 0;
}

// Makes a completed rename durable; failure here loses nothing, so it is not reported.
void syncFolderOf(const QString& path) {
  // The rename changes the folder's entries, which the earlier fsync of the file itself does not
  // cover.
  const int fd = ::open(folderBytesOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A file descriptor closed when it goes out of scope.
class FileHandle {
 public:
  // Takes ownership of fd. A failed open may be passed in as -1; callers test fd() before use.
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  // With two owners the second close could hit an unrelated descriptor that had since been given
  // the same number.
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool isRegularFile(const QString& path) {
  struct stat status {};
  return ::stat(bytesOf(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The whole file, read only when it is a regular file within the size limit. Opening does not
// wait (O_NONBLOCK), so a FIFO in its place is refused instead of hanging the start.
std::variant<std::string, SettingsError> readRegularFile(const QString& path) {
  // O_NOCTTY keeps a terminal device at this path from becoming the controlling terminal.
  const FileHandle file(
      ::open(bytesOf(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.fd() < 0) {
    return fileSystemError("Could not open", path, errnoText(errno));
  }
  struct stat status {};
  // Asks the open descriptor, not the path, so the checks below hold for the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(file.fd(), &status) != 0) {
    return fileSystemError("Could not read", path, errnoText(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    return fileSystemError("Could not open", path, "it is not a regular file");
  }
  // A file of exactly the limit, 16777216 bytes, still passes.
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
    // A signal arrived before any data; nothing was consumed, so the read is repeated.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return fileSystemError("Could not read", path, errnoText(errno));
    // End of file. An empty file yields an empty string here and is refused later as malformed
    // JSON.
    if (count == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
    // Tested after each append, so the buffer exceeds the limit by at most one chunk of 65536
    // bytes.
    if (static_cast<qint64>(bytes.size()) > settingsFileSizeLimit) {
      return fileSystemError(
          "Could not read", path,
          "it holds more than " + QString::number(settingsFileSizeLimit) + " bytes");
    }
  }
  return bytes;
}

// Writes all of `size` bytes, however many calls it takes.
bool writeAll(int fd, const char* data, std::size_t size) {
  // If write takes 6 of 10 bytes, data moves on by 6 and the next round offers the remaining 4. A
  // size of zero succeeds without a call.
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Copies a regular file to a new file (never over an existing one), with the source's
// permissions.
std::optional<QString> copyToNewFile(const QString& source, const QString& target) {
  const FileHandle in(
      ::open(bytesOf(source).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (in.fd() < 0 || ::fstat(in.fd(), &status) != 0) return errnoText(errno);
  if (!S_ISREG(status.st_mode)) return QStringLiteral("it is not a regular file");
  const std::string targetBytes = bytesOf(target);
  // O_EXCL fails when the name was taken after the caller looked, so an older copy cannot be
  // overwritten. The mask drops the file type bits (0100644 becomes 0644), and the process umask
  // still applies.
  const FileHandle out(
      ::open(targetBytes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777));
  if (out.fd() < 0) return errnoText(errno);
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(in.fd(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) break;
    if (count < 0 || !writeAll(out.fd(), buffer, static_cast<std::size_t>(count))) {
      // Taken before unlink, which may change errno. The partial copy is removed so that it
      // neither passes for a whole one nor uses up a name.
      const QString reason = errnoText(errno);
      ::unlink(targetBytes.c_str());
      return reason;
    }
  }
  // fsync can report write errors that the write calls did not, so success is claimed only after
  // it.
  if (::fsync(out.fd()) != 0) {
    const QString reason = errnoText(errno);
    ::unlink(targetBytes.c_str());
    return reason;
  }
  // No value means success; a string is the reason for failure.
  return std::nullopt;
}

}  // namespace

std::optional<QString> getSupportDirectory() {
  const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // Qt returns an empty string when it cannot determine the location.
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
  if (!pathExists(path)) {
    std::error_code folderError;
    // The error_code form reports failure instead of throwing, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(folderBytesOf(path), folderError);
    if (folderError) {
      return fileSystemError("Could not create the folder of", path,
                             QString::fromStdString(folderError.message()));
    }
    if (auto error = writeSettingsFile(path, initial, JsonLayout::compact)) {
      return *error;
    }
    // Tells the caller that `initial` is now the file's content, without handing the record back.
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

// Folds every failure into "none", which SettingsSaver takes as the cue to write its whole record
// instead of merging.
std::optional<AppSettings> readSettingsFileIfValid(const QString& path) {
  if (!pathExists(path)) {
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
  // Locks the folder because each save renames a new file over config.json: a lock on the file
  // would stay with the replaced one, and the next holder would lock a different file. O_CLOEXEC
  // keeps a started program from inheriting the descriptor and with it the lock.
  fd_ = ::open(folderBytesOf(settingsPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    return;
  }
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd_);
      // Marks the object as holding nothing, so the destructor does not close the number again.
      // The caller is not told.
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
  // JSON has no form for NaN or infinity: the library would write null, which the strict reader
  // refuses for a number field.
  if (const auto field = firstNonFiniteField(settings)) {
    return SettingsError{SettingsErrorKind::argument,
                         "Cannot save settings: " + *field + " is not a finite number"};
  }
  // The reader also refuses numbers outside their range, so such a record is stopped before any
  // file is touched.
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
  static constexpr char suffix[] = ".tmp";
  // The name is beside the target because rename works only within one file system. mkstemps
  // overwrites the six X's in place, giving for example "config.json.a1B2c3.tmp".
  std::string name = bytesOf(path) + ".XXXXXX" + suffix;
  // The suffix length excludes the terminating zero: sizeof ".tmp" is 5, so 4 is passed. The mode
  // carries over to config.json with the rename.
  const FileHandle file(::mkstemps(name.data(), sizeof suffix - 1));  // mode 0600
  if (file.fd() < 0) {
    return fileSystemError("Could not create a temporary file for", path, errnoText(errno));
  }
  // The name as Qt paths are kept: the folder part maps back to the same bytes.
  const QString shown =
      QFileInfo(path).absolutePath() + QLatin1Char('/') +
      QFile::decodeName(QByteArray::fromStdString(std::filesystem::path(name).filename().string()));
  // Until the data is known to be on disk, the temporary file goes again on any failure.
  if (!writeAll(file.fd(), text.data(), text.size()) || ::fsync(file.fd()) != 0) {
    const QString reason = errnoText(errno);
    ::unlink(name.c_str());
    return fileSystemError("Could not write", shown, reason);
  }
  // The caller now owns the temporary file and must pass it to replaceWithTemporaryFile or delete
  // it. Its data is already synced, so a later rename cannot reach the disk ahead of the content.
  return shown;
}

std::optional<SettingsError> replaceWithTemporaryFile(const QString& temporaryPath,
                                                      const QString& path) {
  // rename(2) replaces the target in one step; QFile::rename would refuse an existing target.
  if (std::rename(bytesOf(temporaryPath).c_str(), bytesOf(path).c_str()) != 0) {
    // Saved first, because the path conversion and unlink below may change errno.
    const int error = errno;
    ::unlink(bytesOf(temporaryPath).c_str());
    return fileSystemError("Could not replace", path, errnoText(error));
  }
  syncFolderOf(path);
  return std::nullopt;
}

std::variant<QString, SettingsError> keepRejectedSettingsFile(const QString& path) {
  // An empty path is a success here: there is nothing to keep, and the save may go on.
  if (!isRegularFile(path)) {
    return QString();
  }
  for (int attempt = 0; attempt < maxRejectedCopies; ++attempt) {
    const QString candidate =
        attempt == 0 ? path + ".bad" : path + ".bad." + QString::number(attempt);
    // Only skips names known to be taken; the exclusive create in copyToNewFile is what protects
    // an older copy.
    if (pathExists(candidate)) {
      continue;
    }
    if (const auto failure = copyToNewFile(path, candidate)) {
      return fileSystemError("Could not keep a copy of", path, *failure);
    }
    return candidate;
  }
  return fileSystemError("Could not keep a copy of", path, "too many earlier copies");
}

}  // namespace nrv::core
