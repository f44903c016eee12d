// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks), as still files carry
// their byte arrays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nrv::imaging {

std::string encodeBase64(std::span<const std::uint8_t> bytes);

// None unless the text is whole groups of four alphabet characters, with "=" only as the
// padding of the last group.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace nrv::imaging
