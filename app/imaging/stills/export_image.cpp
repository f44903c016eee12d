/*
 * Writes an RGBA picture to disk through the OpenImageIO encoder for the chosen format.
 * writeExportImage checks the byte count first and then lets writeFileAtomically supply a
 * temporary path, which encode fills. Failures in encode are reported by exception, so they leave
 * through that helper.
 */
#include "imaging/stills/export_image.h"

#include <OpenImageIO/imageio.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/files/atomic_file.h"

namespace nrv::imaging {
namespace {

constexpr int pngPaethFilter = 0x80;  // libpng's PNG_FILTER_PAETH: this filter on every row
constexpr int pngDeflateLevel = 6;

// These are OpenImageIO's own format names, hence "jpeg" and "targa". Choosing the encoder by name
// means the temporary file's extension does not matter.
const char* encoderName(ExportFormat format) {
  switch (format) {
    case ExportFormat::png:
      return "png";
    case ExportFormat::jpg:
      return "jpeg";
    case ExportFormat::bmp:
      return "bmp";
    case ExportFormat::gif:
      return "gif";
    case ExportFormat::tiff:
      return "tiff";
    case ExportFormat::tga:
      return "targa";
  }
  throw std::invalid_argument("unknown export format");
}

void encode(const std::filesystem::path& file, ExportFormat format, int width, int height,
            std::span<const std::uint8_t> rgba) {
  // The JPEG encoder leaves the alpha channel out itself.
  OIIO::ImageSpec spec(width, height, 4, OIIO::TypeDesc::UINT8);
  if (format == ExportFormat::png) {
    spec.attribute("png:filter", pngPaethFilter);
    spec.attribute("png:compressionLevel", pngDeflateLevel);
  } else if (format == ExportFormat::jpg) {
    spec.attribute("Compression", "jpeg:100");
  }
  std::unique_ptr<OIIO::ImageOutput> output = OIIO::ImageOutput::create(encoderName(format));
  if (!output)
    throw std::runtime_error("No " + std::string(encoderName(format)) +
                             " encoder: " + OIIO::geterror());
  // Each step runs only if the one before it succeeded. The result of close counts too, because an
  // encoder may write the rest of the file there.
  if (!output->open(file.string(), spec) ||
      !output->write_image(OIIO::TypeDesc::UINT8, rgba.data()) || !output->close()) {
    // geterror clears the stored message by default, so it is read once and kept.
    const std::string reason = output->geterror();
    throw std::runtime_error(reason.empty() ? "the encoder could not write " + file.string()
                                            : reason);
  }
}

}  // namespace

void writeExportImage(const std::filesystem::path& file, ExportFormat format, int width, int height,
                      std::span<const std::uint8_t> rgba) {
  // The signs are tested first, since a negative int cast to size_t becomes a huge number. The
  // product is formed in size_t because 30000 * 30000 * 4 would overflow an int. The encoder gets
  // only a bare pointer, so a span shorter than this would be read past its end.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw std::invalid_argument("the picture's bytes do not match its size");
  core::writeFileAtomically(file, [&](const std::filesystem::path& temporary) {
    encode(temporary, format, width, height, rgba);
  });
}

}  // namespace nrv::imaging
