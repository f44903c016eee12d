#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nrv_renderer_opencl.h"

// Colormap JSON files: an object whose keys are levels (IRE) written as numbers and whose
// values are [R, G, B, A] arrays, each channel an integer whose low 8 bits are used.
namespace nrv::imaging {

// A file that cannot be a colormap at all (not JSON, not an object).
class ColormapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ColormapRead {
  std::vector<FalseColorStop> stops;  // ascending level
  std::vector<std::string> errors;    // one line for each entry dropped with a message
};

// Reads the text of a colormap file; bad entries are dropped (some with a line in errors),
// the rest sorted by level. Throws ColormapError when the text is not a JSON object.
ColormapRead parseColormapText(std::string_view text);

// The low 8 bits of a JSON channel value's integer part.
std::uint8_t colormapChannel(double value);

}  // namespace nrv::imaging
