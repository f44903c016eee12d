#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace nrv::core {
namespace {

namespace fs = std::filesystem;

constexpr int maxNames = 10000;

[[noreturn]] void fail(const std::string& what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes the descriptor and removes the temporary file unless it was handed on.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& folder) : path_((folder / ".nrv-write-XXXXXX").string()) {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) fail("Could not create a temporary file in", folder, errno);
    ::fchmod(fd_, 0644);  // as an ordinary new file, not the private mode of a temporary one
  }
  ~TemporaryFile() {
    closeFile();
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void writeAll(std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail("Could not write", path_, n < 0 ? errno : EIO);
      written += static_cast<std::size_t>(n);
    }
    syncAndClose();
  }
  // For bytes that another writer put into the file by its name: fsync on any descriptor of
  // the file flushes them.
  void syncAndClose() {
    if (::fsync(fd_) != 0) fail("Could not write", path_, errno);
    closeFile();
  }
  const std::string& path() const { return path_; }
  void keep() { kept_ = true; }

 private:
  void closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

// Makes a completed rename durable; failing here loses nothing, so it is not reported.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Gives the temporary file the name unless an entry has it; false when one has. Where the
// file system cannot rename without replacing, a hard link does the same.
bool renameIfFree(const std::string& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
    error = errno;
  }
  if (error == EEXIST) return false;
  fail("Could not create", to, error);
}

}  // namespace

fs::path writeNewFileAtomically(const fs::path& folder,
                                const std::function<std::string(int)>& nameFor,
                                std::span<const std::uint8_t> bytes) {
  TemporaryFile temporary(folder);
  temporary.writeAll(bytes);
  for (int number = 0; number < maxNames; ++number) {
    const fs::path target = folder / nameFor(number);
    if (renameIfFree(temporary.path(), target)) {
      temporary.keep();
      syncFolder(folder);
      return target;
    }
  }
  fail("No free file name in", folder, EEXIST);
}

bool replaceExistingFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return false;
  TemporaryFile temporary(folder);
  temporary.writeAll(bytes);
  // Swapping the two names fails when the file has gone meanwhile, so a deleted file is not
  // made again; the temporary name then holds the old contents and is removed.
  if (::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) ==
      0) {
    syncFolder(folder);
    return true;
  }
  const int error = errno;
  if (error == ENOENT) return false;
  if (error != EINVAL && error != ENOSYS) fail("Could not replace", path, error);
  // No exchange on this file system: the check and the rename leave a short window.
  if (!fs::is_regular_file(path, ignored)) return false;
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) fail("Could not replace", path, errno);
  temporary.keep();
  syncFolder(folder);
  return true;
}

void writeFileAtomically(const fs::path& target,
                         const std::function<void(const fs::path& temporary)>& write) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  TemporaryFile temporary(folder);
  write(fs::path(temporary.path()));
  temporary.syncAndClose();
  if (::rename(temporary.path().c_str(), target.c_str()) != 0)
    fail("Could not write", target, errno);
  temporary.keep();
  syncFolder(folder);
}

}  // namespace nrv::core
