// Test helpers for runs of the real program: where the build put it, what it ships, and the
// entries of its log file.
#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace nrv::testing {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline fs::path buildDir() {
  const char* dir = std::getenv("NRV_BUILD_DIR");
  return dir != nullptr ? fs::path(dir) : fs::current_path();
}

// "path digest" lines that the build wrote beside the program's generated digest table.
inline std::vector<std::pair<std::string, std::string>> shippedFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  std::ifstream in(buildDir() / "generated" / "file_digests.txt");
  for (std::string path, digest; in >> path >> digest;) {
    files.emplace_back(path, digest);
  }
  return files;
}

struct LogLine {
  std::string level;
  std::string tag;
  std::string message;
};

// The entries of a log file (continuation lines of multi-line entries are skipped).
inline std::vector<LogLine> parseLog(const std::string& text) {
  static const std::regex kLine(
      R"(^\[(INFO|SUCC|WARN|ERROR|FATAL)\] \[([A-Z]+)\] \[\d\d:\d\d:\d\d\] (.*)$)");
  std::vector<LogLine> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    std::smatch match;
    if (std::regex_match(line, match, kLine)) {
      lines.push_back({match[1], match[2], match[3]});
    }
  }
  return lines;
}

}  // namespace nrv::testing
