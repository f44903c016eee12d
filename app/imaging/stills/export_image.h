// Encodes an exported still: an 8-bit RGBA picture into an image file of the chosen format,
// through OpenImageIO. The file is written whole or not at all; a file of that name is
// replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "imaging/stills/export_format.h"

namespace nrv::imaging {

// PNG with the Paeth filter on every row and deflate level 6; JPEG at quality 100 (without
// alpha, which JPEG lacks); BMP, GIF (a palette), TIFF and TGA at the encoder's
// defaults. Throws std::runtime_error (the encoder's reason) or
// std::filesystem::filesystem_error when the file cannot be written.
void writeExportImage(const std::filesystem::path& file, ExportFormat format, int width, int height,
                      std::span<const std::uint8_t> rgba);

}  // namespace nrv::imaging
