// Text from outside (a file that was refused, a device) shown in the log or a message: valid
// UTF-8 passes as it is, every other byte becomes "\xNN", so what is logged stays UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace nrv::core {

std::string escapeInvalidUtf8(std::string_view bytes);
// Every byte belongs to a well-formed UTF-8 sequence.
bool isValidUtf8(std::string_view bytes);

}  // namespace nrv::core
