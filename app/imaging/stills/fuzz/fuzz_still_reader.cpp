// Any bytes as a still file: the reader either gives a record or a StillFileError, never
// anything else, and a record it gives survives being written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imaging/stills/still_file.h"

using namespace nrv::imaging;

namespace {
// Small enough that a gzip bomb costs the fuzzer no time, large enough for the seeds.
constexpr std::size_t fuzzJsonLimit = std::size_t{1} << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReferenceFrame frame;
  try {
    frame = decodeStillFile(std::span<const std::uint8_t>(data, size), fuzzJsonLimit);
  } catch (const StillFileError&) {
    return 0;
  }
  const std::vector<std::uint8_t> written = encodeStillFile(frame);
  try {
    if (!(decodeStillFile(written) == frame)) std::abort();  // a rewrite would change the still
  } catch (const StillFileError&) {
    std::abort();  // a still it read, it must read again after writing
  }
  return 0;
}
