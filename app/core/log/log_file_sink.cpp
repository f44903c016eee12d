#include "core/log/log_file_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "core/log/escaped_bytes.h"

namespace nrv::core {
namespace {

// More runs than this within one second would be a loop gone wrong, not a user.
constexpr int kMaxNameSuffix = 1000;

std::string candidateName(const std::string& stamp, int suffix) {
  std::string name = "nrv_" + stamp;
  if (suffix > 0) {
    name += "_" + std::to_string(suffix);
  }
  return name + ".log";
}

}  // namespace

LogFileSink::LogFileSink(std::filesystem::path path, std::unique_ptr<QFile> file)
    : path_(std::move(path)), file_(std::move(file)) {}

std::unique_ptr<LogFileSink> LogFileSink::create(const std::filesystem::path& logs_folder,
                                                 const std::string& stamp) {
  std::error_code error;
  std::filesystem::create_directories(logs_folder, error);
  if (error) {
    throw std::runtime_error("Unable to create the log folder " +
                             escapeInvalidUtf8(logs_folder.string()) + ": " + error.message());
  }
  for (int suffix = 0; suffix <= kMaxNameSuffix; ++suffix) {
    const auto path = logs_folder / candidateName(stamp, suffix);
    // Opened by its own bytes (a home folder's name need not be UTF-8, which QFile would
    // assume). O_EXCL fails when the file exists, so two runs never share or truncate one file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      auto file = std::make_unique<QFile>();
      if (file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        return std::unique_ptr<LogFileSink>(new LogFileSink(path, std::move(file)));
      }
      ::close(fd);
    }
    if (errno != EEXIST) {
      throw std::runtime_error("Unable to create the log file " + escapeInvalidUtf8(path.string()) +
                               ": " + std::strerror(errno));
    }
  }
  throw std::runtime_error("Unable to create a new log file in " +
                           escapeInvalidUtf8(logs_folder.string()));
}

void LogFileSink::write(std::string_view bytes) {
  if (file_->isOpen()) {
    file_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
}

void LogFileSink::flush() {
  if (file_->isOpen()) {
    file_->flush();
  }
}

void LogFileSink::close() { file_->close(); }

}  // namespace nrv::core
