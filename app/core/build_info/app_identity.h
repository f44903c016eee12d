// Names and version of the product, in one place.
#pragma once

#include <string_view>

namespace nrv::core {

inline constexpr std::string_view kAppVersion = "2.1.1-beta";
inline constexpr std::string_view kWindowTitle = "Norvanta Pro";
// Qt's application name: it names the application data folder (~/.local/share/NorvantaPro).
inline constexpr std::string_view kApplicationName = "NorvantaPro";

}  // namespace nrv::core
