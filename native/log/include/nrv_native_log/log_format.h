#pragma once
// Fills a message's placeholders: each "{}" takes the next argument, "{N}" the argument N.
// Integers are written in decimal, floating-point numbers in the shortest form that reads
// back to the same value (48000.0 as 48000), texts as they are.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nrv::native {
namespace format_detail {

template <class T>
std::string toText(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else {
    return std::string(std::string_view(value));
  }
}

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace format_detail

template <class... Args>
std::string formatMessage(std::string_view pattern, const Args&... args) {
  return format_detail::fillPlaceholders(pattern, {format_detail::toText(args)...});
}

}  // namespace nrv::native
