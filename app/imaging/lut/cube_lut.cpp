/*
 * Reads ".cube" text into a LutFile, or throws a LutError naming the file and, where known, the
 * line. parseCubeLut loads the bytes and parseCubeText feeds them line by line to a Reader, which
 * gathers keywords and data rows and counts the rows per table. A size must be declared before its
 * rows, because each row is placed by the sizes known so far. checkCounts runs after the last
 * line, when a table that came up short can be told.
 */
#include "imaging/lut/cube_lut.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace nrv::imaging {
namespace {

// Newline is absent because lines are already split on it; the carriage return is here so that
// files with CRLF endings read the same.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Tokens separated by runs of white space.
std::vector<std::string_view> tokens(std::string_view line) {
  // The tokens are views into the line and stay valid only as long as its text does.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole token must be a number: "33x", "33.0" and an empty token all give none.
std::optional<int> readInt(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> readDouble(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0.0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Checked before the range error, so "1e999x" is refused as no number while "1e999" goes on to
  // read as infinite.
  if (end != s.data() + s.size()) return std::nullopt;
  // A number too large for a double reads as infinite (and is refused as such); one too small
  // reads as what strtod rounds it to.
  if (ec == std::errc::result_out_of_range) return std::strtod(std::string(s).c_str(), nullptr);
  if (ec != std::errc()) return std::nullopt;
  return value;
}

// Default stream formatting gives up to six significant digits without trailing zeros, so 1.0 is
// written as "1".
std::string formatNumber(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Holds the state of one parse. The file name is kept by reference and must outlive the reader.
struct Reader {
  explicit Reader(const std::string& name) : fileName(name) {}

  const std::string& fileName;
  LutFile lut;
  std::size_t rowsIn3d = 0;
  std::size_t rowsIn1d = 0;
  // Set together with the matching size, so checkCounts can point at the declaration and
  // dereference these whenever the size is present.
  std::optional<std::size_t> size3dLine;
  std::optional<std::size_t> size1dLine;

  [[noreturn]] void fail(const std::string& message, std::optional<std::size_t> line) const {
    throw LutError(message, fileName, line);
  }

  int readSize(std::string_view keyword, std::string_view value, std::size_t line, int lowest,
               int highest) const {
    const std::string name(keyword);
    const auto size = readInt(value);
    if (!size)
      fail("Failed trying to parse " + name + " at line " + std::to_string(line) + ".", line);
    if (*size < lowest || *size > highest) {
      fail(name + " " + std::to_string(*size) + " at line " + std::to_string(line) +
               " is outside " + std::to_string(lowest) + ".." + std::to_string(highest) + ".",
           line);
    }
    return *size;
  }

  LutRange readRange(std::string_view keyword, std::string_view lo, std::string_view hi,
                     std::size_t line) const {
    const std::string name(keyword);
    const auto min = readDouble(lo);
    const auto max = readDouble(hi);
    if (!min || !max) {
      fail("Failed trying to parse " + name + " at line " + std::to_string(line) + ".", line);
    }
    // Equal bounds are refused as well as reversed ones. The finite test catches "inf", "nan" and
    // numbers that readDouble returned as infinite.
    if (!std::isfinite(*min) || !std::isfinite(*max) || !(*min < *max)) {
      fail(name + " at line " + std::to_string(line) + " needs finite values with min below max.",
           line);
    }
    return {*min, *max};
  }

  // Expects exactly three tokens. Values are collected in a local array first, so a line that
  // turns out not to be a row leaves the tables untouched.
  void addRow(const std::vector<std::string_view>& row, std::size_t line) {
    double values[3];
    for (int i = 0; i < 3; ++i) {
      const auto value = readDouble(row[i]);
      if (!value) return;  // not a data row
      if (!std::isfinite(*value)) {
        fail("Value at line " + std::to_string(line) + " is not a finite number.", line);
      }
      values[i] = *value;
    }
    std::vector<double>* table = nullptr;
    // The 1D table fills before the 3D one. With LUT_1D_SIZE 2 and LUT_3D_SIZE 2, rows 1 and 2 go
    // to the 1D table, the next 8 to the 3D table, and an 11th fails. A row with no size declared
    // before it fails too.
    if (lut.size1d && rowsIn1d < static_cast<std::size_t>(*lut.size1d)) {
      if (!lut.table1d) lut.table1d.emplace();
      table = &*lut.table1d;
      ++rowsIn1d;
    } else if (lut.size3d && rowsIn3d < cube(*lut.size3d)) {
      if (!lut.table3d) lut.table3d.emplace();
      table = &*lut.table3d;
      ++rowsIn3d;
    } else {
      fail(
          "Data row at line " + std::to_string(line) + " is more than the declared LUT sizes hold.",
          line);
    }
    table->insert(table->end(), values, values + 3);
  }

  // Entries in a 3D table with this many points per axis: 33 gives 35937, each entry being one row
  // of three values.
  static std::size_t cube(int size) {
    const auto s = static_cast<std::size_t>(size);
    return s * s * s;
  }

  void line(std::string_view raw, std::size_t number) {
    const std::string_view text = trim(raw);
    if (text.empty()) return;
    if (text.front() == '#') {
      lut.comments.emplace_back(text);
      return;
    }
    const auto parts = tokens(text);
    // Tested before the token counts, because a title may hold any number of words. A bare TITLE
    // gives an empty title, not an absent one.
    if (parts[0] == "TITLE") {
      lut.title = std::string(trim(text.substr(5)));  // the rest of the line; quotes stay
      return;
    }
    if (parts.size() == 2) {
      if (parts[0] == "LUT_3D_SIZE") {
        lut.size3d = readSize(parts[0], parts[1], number, minLut3dSize, maxLut3dSize);
        size3dLine = number;
      } else if (parts[0] == "LUT_1D_SIZE") {
        lut.size1d = readSize(parts[0], parts[1], number, minLut1dSize, maxLut1dSize);
        size1dLine = number;
      }
      // Other two-word lines are skipped without an error, as are unknown lines of one word or of
      // more than three.
      return;
    }
    if (parts.size() == 3) {
      if (parts[0] == "LUT_3D_INPUT_RANGE") {
        lut.range3d = readRange(parts[0], parts[1], parts[2], number);
      } else if (parts[0] == "LUT_1D_INPUT_RANGE") {
        lut.range1d = readRange(parts[0], parts[1], parts[2], number);
      } else {
        // Any other three-word line is tried as data; addRow ignores it if a token is not a
        // number.
        addRow(parts, number);
      }
    }
  }

  // addRow already refuses surplus rows, so this catches a file that ends early: LUT_3D_SIZE 2
  // with 7 rows fails, as 8 are needed. A declared size with no rows at all fails as well.
  void checkCounts() const {
    if (lut.size3d && rowsIn3d != cube(*lut.size3d)) {
      fail("LUT_3D_SIZE " + std::to_string(*lut.size3d) + " at line " +
               std::to_string(*size3dLine) + " declares " + std::to_string(cube(*lut.size3d)) +
               " entries but the file holds " + std::to_string(rowsIn3d) + ".",
           size3dLine);
    }
    if (lut.size1d && rowsIn1d != static_cast<std::size_t>(*lut.size1d)) {
      fail("LUT_1D_SIZE " + std::to_string(*lut.size1d) + " at line " +
               std::to_string(*size1dLine) + " declares " + std::to_string(*lut.size1d) +
               " entries but the file holds " + std::to_string(rowsIn1d) + ".",
           size1dLine);
    }
  }
};

}  // namespace

std::string LutRange::text() const {
  return "Range<double> " + formatNumber(min) + " - " + formatNumber(max);
}

// Three lines: the title, then range and size for 1D and for 3D, with "null" for whatever the file
// did not set.
std::string LutFile::text() const {
  auto rangeText = [](const std::optional<LutRange>& r) { return r ? r->text() : "null"; };
  auto sizeText = [](const std::optional<int>& s) { return s ? std::to_string(*s) : "null"; };
  return title.value_or("null") + "\n1D " + rangeText(range1d) + " " + sizeText(size1d) + "\n3D " +
         rangeText(range3d) + " " + sizeText(size3d);
}

// The base class is initialised before the members, so the full message is built before the
// strings are moved from.
LutError::LutError(std::string message, std::string fileName, std::optional<std::size_t> line)
    : std::runtime_error("LUTException: " + message + " (" + fileName + ")"),
      message_(std::move(message)),
      fileName_(std::move(fileName)),
      line_(line) {}

LutFile parseCubeText(std::string_view text, const std::string& fileName) {
  Reader reader(fileName);
  std::size_t number = 0;
  while (true) {
    // Without a further newline, end is npos and substr takes the rest as the last line. Text that
    // ends in a newline yields one more, empty line, which the reader skips.
    const std::size_t end = text.find('\n');
    reader.line(text.substr(0, end), number);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    ++number;
  }
  reader.checkCounts();
  // The move is needed because a member of a local is not moved implicitly; without it the tables
  // would be copied.
  return std::move(reader.lut);
}

LutFile parseCubeLut(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::error_code ec;
  // With the error_code overload a failed lookup does not throw, and is reported like a missing
  // file.
  if (!std::filesystem::is_regular_file(path, ec)) {
    throw LutError("Could not open LUT File. File does not exist", name, std::nullopt);
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The stream fails here if the file could not be opened. An empty file sets the fail bit on
  // bytes instead, so it is parsed as empty text.
  if (!in) throw LutError("Could not read the LUT file.", name, std::nullopt);
  return parseCubeText(bytes.str(), name);
}

std::optional<std::vector<float>> lutToFloatArray(const LutFile& lut) {
  // A file with only a 1D table ends here.
  if (!lut.table3d) return std::nullopt;
  return std::vector<float>(lut.table3d->begin(), lut.table3d->end());
}

}  // namespace nrv::imaging
