// Ordering of version texts: "2.1.1-beta" ranks as 2,001,001, so a larger rank is a newer
// version. Leading non-digits ("v2.2") and whatever follows the last number ("-rc1") do not
// count.
#pragma once

#include <cstdint>
#include <string_view>

namespace nrv::core {

// major * 1,000,000 + minor * 1,000 + patch (0 when absent); -1 for a text that does not start
// (after non-digits) with two dot-separated numbers, or whose numbers are too long to rank.
std::int64_t versionRank(std::string_view text);

}  // namespace nrv::core
