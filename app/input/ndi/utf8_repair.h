// Texts from the network are meant to be UTF-8 but nothing guarantees it.
#pragma once

#include <string>
#include <string_view>

namespace nrv::input {

// The text with every ill-formed sequence replaced by U+FFFD (one per maximal ill-formed part),
// so it can be shown and logged safely. Well-formed text comes back unchanged.
std::string repairUtf8(std::string_view text);

}  // namespace nrv::input
