// Any bytes as a ".cube" file: the reader gives a record or a LutError, never anything else,
// and a 3D table it gives holds exactly the entries its size declares, all finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "imaging/lut/cube_lut.h"

using namespace nrv::imaging;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LutFile lut;
  try {
    lut = parseCubeText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cube");
  } catch (const LutError&) {
    return 0;
  }
  if (lut.table3d) {
    if (!lut.size3d) std::abort();
    const auto edge = static_cast<std::size_t>(*lut.size3d);
    if (lut.table3d->size() != 3 * edge * edge * edge) std::abort();
    for (double v : *lut.table3d)
      if (!std::isfinite(v)) std::abort();
  }
  if (lut.range3d && !(lut.range3d->min < lut.range3d->max)) std::abort();
  return 0;
}
