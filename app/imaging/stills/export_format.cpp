/*
 * Maps export formats to their printed names and file name extensions to formats. A file name goes
 * through exportExtensionOf first, and its result, dot included, is the form
 * exportFormatForExtension compares.
 */
#include "imaging/stills/export_format.h"

#include <algorithm>
#include <cctype>

namespace nrv::imaging {

std::string exportFormatText(ExportFormat format) {
  switch (format) {
    case ExportFormat::png:
      return "ExportFormat.png";
    case ExportFormat::jpg:
      return "ExportFormat.jpg";
    case ExportFormat::bmp:
      return "ExportFormat.bmp";
    case ExportFormat::gif:
      return "ExportFormat.gif";
    case ExportFormat::tiff:
      return "ExportFormat.tiff";
    case ExportFormat::tga:
      return "ExportFormat.tga";
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, so a
  // compiler can warn when a new format lacks its case.
  return "ExportFormat.unknown";
}

std::string exportExtensionOf(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::size_t dot = name.rfind('.');
  // A name such as ".png" counts as all extension here, whereas std::filesystem's extension()
  // would give an empty one.
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::optional<ExportFormat> exportFormatForExtension(std::string_view extension) {
  std::string lower(extension);
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char above 127 can become.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == ".png") return ExportFormat::png;
  if (lower == ".jpg" || lower == ".jpeg") return ExportFormat::jpg;
  if (lower == ".bmp") return ExportFormat::bmp;
  if (lower == ".gif") return ExportFormat::gif;
  if (lower == ".tiff") return ExportFormat::tiff;
  if (lower == ".tga") return ExportFormat::tga;
  return std::nullopt;
}

}  // namespace nrv::imaging
