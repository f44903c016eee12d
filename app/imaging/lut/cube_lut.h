#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The ".cube" LUT file: its record and a reader that refuses any table the renderer could
// not use as it stands (wrong entry count, bad size or range, non-finite values).
namespace nrv::imaging {

inline constexpr int minLut3dSize = 2;
inline constexpr int maxLut3dSize = 256;
inline constexpr int minLut1dSize = 2;
inline constexpr int maxLut1dSize = 65536;

struct LutRange {
  double min = 0.0;
  double max = 1.0;

  // "Range<double> 0 - 1"
  std::string text() const;
  friend bool operator==(const LutRange&, const LutRange&) = default;
};

struct LutFile {
  std::optional<std::string> title;
  std::optional<std::vector<double>> table3d;  // R, G, B per entry, in file order
  std::optional<std::vector<double>> table1d;
  std::vector<std::string> comments;  // the "#" lines, in file order
  std::optional<int> size3d;
  std::optional<int> size1d;
  std::optional<LutRange> range3d;
  std::optional<LutRange> range1d;

  std::string text() const;
  friend bool operator==(const LutFile&, const LutFile&) = default;
};

// A file the reader refuses. line is counted from 0 (blank and comment lines included), or
// absent when the fault is the file as a whole.
class LutError : public std::runtime_error {
 public:
  LutError(std::string message, std::string fileName, std::optional<std::size_t> line);
  const std::string& message() const { return message_; }
  const std::string& fileName() const { return fileName_; }
  std::optional<std::size_t> line() const { return line_; }

 private:
  std::string message_;
  std::string fileName_;
  std::optional<std::size_t> line_;
};

// Reads the text of a ".cube" file; fileName only names the file in errors.
LutFile parseCubeText(std::string_view text, const std::string& fileName);
// Reads the file at path.
LutFile parseCubeLut(const std::filesystem::path& path);

// The 3D table as the renderer takes it (one float per value), or none without a 3D table.
std::optional<std::vector<float>> lutToFloatArray(const LutFile& lut);

}  // namespace nrv::imaging
