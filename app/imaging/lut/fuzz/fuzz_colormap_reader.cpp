// Any bytes as a colormap file: the reader gives stops in ascending level or a ColormapError,
// never anything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "imaging/lut/colormap_file.h"

using namespace nrv::imaging;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ColormapRead read;
  try {
    read = parseColormapText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ColormapError&) {
    return 0;
  }
  for (std::size_t i = 0; i < read.stops.size(); ++i) {
    if (!std::isfinite(read.stops[i].level)) std::abort();
    if (i > 0 && read.stops[i - 1].level > read.stops[i].level) std::abort();
  }
  return 0;
}
