// The image formats a still is exported as, chosen by the extension of the file name the user
// gives.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nrv::imaging {

enum class ExportFormat { png, jpg, bmp, gif, tiff, tga };

std::string exportFormatText(ExportFormat format);  // "ExportFormat.png", ...

// The extensions the save dialog offers, in the order it lists them.
inline constexpr std::array<std::string_view, 7> exportDialogExtensions = {
    "png", "jpg", "bmp", "jpeg", "gif", "tiff", "tga"};

// The file name's extension with its dot, from the last "." of the last path component;
// empty when the name has no dot.
std::string exportExtensionOf(const std::filesystem::path& file);

// ".png"; ".jpg" and ".jpeg"; ".bmp"; ".gif"; ".tiff"; ".tga", in any mix of cases (".PNG" is
// what a user who types capitals means). Any other extension, ".tif" among them, has none.
std::optional<ExportFormat> exportFormatForExtension(std::string_view extension);

}  // namespace nrv::imaging
