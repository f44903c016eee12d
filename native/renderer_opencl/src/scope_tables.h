// Lookup tables of the waveform geometry for one frame width, uploaded once per width:
// where each frame column lands, which frame columns feed each waveform column, and which
// parade slots hold data for each parade column.
#pragma once

#include "cl_call.h"

#include <vector>

namespace nrv::renderer {

struct ScopeTables {
  int width = 0;
  int tileColumns = 0;
  // Per frame column: first and last overlay column, then first and last parade column
  // of each third.
  std::vector<cl_ushort8> columns;
  // The same as bin offsets (column * 256) for frames at least 580 wide, where each frame
  // column lands in one column: overlay column of every frame column, then each parade
  // third's column, four runs of `width` values.
  std::vector<cl_int> foldedColumns;
  // Per waveform column: the first and last frame column that feed it.
  std::vector<cl_int2> overlayRanges;
  std::vector<cl_int2> paradeRanges;
  // Per parade column: bit s set when the tiles of parity s write it (narrow frames).
  std::vector<cl_uchar> paradeSlots;
  // Per parade column of a frame at least 580 wide: the first and last waveform column
  // whose samples make it up.
  std::vector<cl_int2> paradeColumns;
};

// Throws RendererError(error) if two tiles of one parity would share a parade column, or a
// waveform column of a wide frame would straddle two parade columns: the passes rely on
// neither happening.
ScopeTables buildScopeTables(int width, int tileColumns);

}  // namespace nrv::renderer
