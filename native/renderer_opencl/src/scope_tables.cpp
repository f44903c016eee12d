/*
 * Computes, for one frame width, the tables that link frame columns to overlay and parade columns
 * in both directions. The forward tables come first, because the folded offsets are read back out
 * of them; the ranges, slots and runs are then derived from the same geometry functions. Two steps
 * also verify that geometry and throw when a column would be shared in a way the tables cannot
 * express.
 */
#include "scope_tables.h"

#include "renderer_error.h"

// clang-format off
#include "frame_params.h"
#include "scope_geometry.h"
// clang-format on

#include <algorithm>
#include <array>

namespace nrv::renderer {
namespace {

// Frame columns whose output range [first(x), last(x)] contains each output column, for
// ranges that grow with x.
template <typename First, typename Last>
void fillRanges(int width, int columnBegin, int columnEnd, First first, Last last,
                std::vector<cl_int2>& ranges) {
  // x never moves back, since the ranges grow with it. If frame columns 0 to 5 land in output
  // columns 0, 0, 0, 1, 1, 1, then column 1 moves x to 3 and end to 5, giving {3, 5}. If each
  // frame column covers two output columns, column 5 gives {2, 2}.
  int x = 0;
  for (int column = columnBegin; column < columnEnd; ++column) {
    while (x < width - 1 && last(x) < column) {
      ++x;
    }
    // Each range holds at least one frame column, even where none reaches the output column.
    int end = x;
    while (end + 1 < width && first(end + 1) <= column) {
      ++end;
    }
    ranges[column] = cl_int2{{x, end}};
  }
}

// Tiles of equal parity share a slot, so two of them must not write the same parade column, while
// neighbouring tiles may. A column written by tiles 2 and 3 ends with both bits set, the value 3.
void markParadeWriters(int width, int tileColumns, std::vector<cl_uchar>& slots) {
  std::array<std::vector<int>, 2> writers{std::vector<int>(NRV_WAVEFORM_WIDTH, 0),
                                          std::vector<int>(NRV_WAVEFORM_WIDTH, 0)};
  for (int tile = 0; tile < nrvTileCount(tileColumns); ++tile) {
    const int firstColumn = tile * tileColumns;
    const int endColumn = std::min(firstColumn + tileColumns, NRV_WAVEFORM_WIDTH);
    const int ownedStart = nrvFirstOwnedFrameColumn(firstColumn, width);
    const int ownedEnd = nrvFirstOwnedFrameColumn(endColumn, width);
    // A tile that owns no frame column is skipped, since ownedEnd - 1 would lie before ownedStart.
    if (ownedEnd <= ownedStart) {
      continue;
    }
    for (int third = 0; third < 3; ++third) {
      const int from = nrvParadeFirstColumn(third, ownedStart, width);
      const int to = nrvParadeLastColumn(third, ownedEnd - 1, width);
      for (int column = from; column <= to; ++column) {
        if (++writers[tile & 1][column] > 1) {
          fail(nrv_rocl_res_error, "Parade tiles overlap at column " + std::to_string(column) +
                                       " for width " + std::to_string(width) + ".");
        }
        slots[column] |= static_cast<cl_uchar>(1u << (tile & 1));
      }
    }
  }
}

// For wide frames every waveform column lies inside one parade column of each third: the
// parade is then the sum of a run of waveform columns.
std::vector<cl_int2> paradeColumnRuns(int width) {
  // Starting with first above last lets min and max accept the first column they meet, and marks a
  // run that stays empty.
  std::vector<cl_int2> runs(NRV_WAVEFORM_WIDTH, cl_int2{{NRV_WAVEFORM_WIDTH, -1}});
  if (width < NRV_WAVEFORM_WIDTH) {
    return runs;
  }
  for (int third = 0; third < 3; ++third) {
    std::vector<int> paradeOf(NRV_WAVEFORM_WIDTH, -1);
    for (int x = 0; x < width; ++x) {
      const int column = nrvOverlayFirstColumn(x, width);
      const int parade = nrvParadeFirstColumn(third, x, width);
      // If waveform column 10 already belongs to parade column 3, a frame column that maps it to 4
      // ends the build.
      if (paradeOf[column] >= 0 && paradeOf[column] != parade) {
        fail(nrv_rocl_res_error, "Waveform column " + std::to_string(column) +
                                     " straddles two parade columns for width " +
                                     std::to_string(width) + ".");
      }
      paradeOf[column] = parade;
      cl_int2& run = runs[static_cast<size_t>(parade)];
      run.s[0] = std::min(run.s[0], column);
      run.s[1] = std::max(run.s[1], column);
    }
  }
  return runs;
}

}  // namespace

ScopeTables buildScopeTables(int width, int tileColumns) {
  ScopeTables tables;
  tables.width = width;
  tables.tileColumns = tileColumns;
  tables.columns.resize(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) {
    const auto u = [](int v) { return static_cast<cl_ushort>(v); };
    tables.columns[static_cast<size_t>(x)] = cl_ushort8{{
        u(nrvOverlayFirstColumn(x, width)),
        u(nrvOverlayLastColumn(x, width)),
        u(nrvParadeFirstColumn(0, x, width)),
        u(nrvParadeLastColumn(0, x, width)),
        u(nrvParadeFirstColumn(1, x, width)),
        u(nrvParadeLastColumn(1, x, width)),
        u(nrvParadeFirstColumn(2, x, width)),
        u(nrvParadeLastColumn(2, x, width)),
    }};
  }
  // Run 0 is the overlay and runs 1 to 3 are the parade thirds. At width 1920, frame column 5 of
  // the second third sits at 2 * 1920 + 5 = 3845.
  tables.foldedColumns.resize(static_cast<size_t>(width) * 4);
  for (int x = 0; x < width; ++x) {
    const cl_ushort8& at = tables.columns[static_cast<size_t>(x)];
    const std::array<cl_ushort, 4> firsts = {at.s[0], at.s[2], at.s[4], at.s[6]};
    for (size_t run = 0; run < firsts.size(); ++run) {
      tables.foldedColumns[run * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          firsts[run] * NRV_BIN_COUNT;
    }
  }
  tables.overlayRanges.resize(NRV_WAVEFORM_WIDTH);
  fillRanges(
      width, 0, NRV_WAVEFORM_WIDTH, [&](int x) { return nrvOverlayFirstColumn(x, width); },
      [&](int x) { return nrvOverlayLastColumn(x, width); }, tables.overlayRanges);
  tables.paradeRanges.resize(NRV_WAVEFORM_WIDTH);
  // Each third shows the whole frame again, so the scan restarts at frame column 0 for each and
  // fills only its own part of the table.
  const std::array<int, 4> thirdStarts = {0, 193, 386, NRV_WAVEFORM_WIDTH};
  for (int third = 0; third < 3; ++third) {
    fillRanges(
        width, thirdStarts[third], thirdStarts[third + 1],
        [&](int x) { return nrvParadeFirstColumn(third, x, width); },
        [&](int x) { return nrvParadeLastColumn(third, x, width); }, tables.paradeRanges);
  }
  // Must be zeroed first, because the marking only adds bits.
  tables.paradeSlots.assign(NRV_WAVEFORM_WIDTH, 0);
  markParadeWriters(width, tileColumns, tables.paradeSlots);
  tables.paradeColumns = paradeColumnRuns(width);
  return tables;
}

}  // namespace nrv::renderer
