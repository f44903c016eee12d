// The open log file of this run.
#pragma once

#include <QFile>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace nrv::core {

class LogFileSink {
 public:
  // Creates logs_folder if needed and a new file "nrv_<stamp>.log" in it. A file of that name
  // left by an earlier run started in the same second is never overwritten: the name then
  // gets a suffix "_1", "_2", ... Throws std::runtime_error when no file can be created.
  static std::unique_ptr<LogFileSink> create(const std::filesystem::path& logs_folder,
                                             const std::string& stamp);

  const std::filesystem::path& path() const { return path_; }
  // Buffered; flush() hands the buffer to the operating system.
  void write(std::string_view bytes);
  void flush();
  void close();

 private:
  LogFileSink(std::filesystem::path path, std::unique_ptr<QFile> file);

  std::filesystem::path path_;
  std::unique_ptr<QFile> file_;
};

}  // namespace nrv::core
