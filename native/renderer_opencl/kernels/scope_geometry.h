/* Where a frame column lands on the 580-column waveforms, shared by the host (which
 * builds lookup tables and tile plans from it) and the kernels. Written in the subset of
 * C that OpenCL C and C++ both read.
 *
 * Overlaid waveforms: frame column x covers output columns first..last with
 * first = floor(x * 580 / W); narrow frames (W < 580) spread each column up to the next
 * one's start so the trace has no gaps. Parades: third i (0..2) holds the frame scaled into
 * columns floor(i * 580 / 3) .. floor((i + 1) * 580 / 3) - 1, that is 0-192, 193-385 and
 * 386-579. All products stay below 2^31 for widths up to 8192. */
#ifndef NRV_RENDERER_SCOPE_GEOMETRY_H
#define NRV_RENDERER_SCOPE_GEOMETRY_H

/* Waveform-pass tiles across the 580 columns, `tileColumns` columns each (the last may be
 * narrower). */
static inline int nrvTileCount(int tileColumns) {
  return (NRV_WAVEFORM_WIDTH + tileColumns - 1) / tileColumns;
}

static inline int nrvSpreadEnd(int first, int nextFirst) {
  return nextFirst - 1 > first ? nextFirst - 1 : first;
}

static inline int nrvOverlayFirstColumn(int x, int width) { return x * NRV_WAVEFORM_WIDTH / width; }

static inline int nrvOverlayLastColumn(int x, int width) {
  return nrvSpreadEnd(nrvOverlayFirstColumn(x, width), nrvOverlayFirstColumn(x + 1, width));
}

/* Last column of a parade third: 192, 385, 579. */
static inline int nrvParadeThirdEnd(int third) { return (third + 1) * NRV_WAVEFORM_WIDTH / 3 - 1; }

/* floor((i + x / W) * 580 / 3): the position the colour-picker ticks use. */
static inline int nrvParadeRawColumn(int third, int x, int width) {
  return (third * width + x) * NRV_WAVEFORM_WIDTH / (3 * width);
}

static inline int nrvMinimum(int a, int b) { return a < b ? a : b; }

/* Held inside the third: unclamped, the right edge of a wide frame spills into the next
 * third's first column (x = 1920 of 1921 gives 193.2 in third 0). */
static inline int nrvParadeFirstColumn(int third, int x, int width) {
  return nrvMinimum(nrvParadeRawColumn(third, x, width), nrvParadeThirdEnd(third));
}

static inline int nrvParadeLastColumn(int third, int x, int width) {
  const int last =
      nrvSpreadEnd(nrvParadeRawColumn(third, x, width), nrvParadeRawColumn(third, x + 1, width));
  return nrvMinimum(last, nrvParadeThirdEnd(third));
}

/* First frame column whose first output column is at or after column c (c = 580 gives W). */
static inline int nrvFirstOwnedFrameColumn(int column, int width) {
  return (column * width + NRV_WAVEFORM_WIDTH - 1) / NRV_WAVEFORM_WIDTH;
}

/* Parade third of an output column. */
static inline int nrvParadeThird(int column) {
  return column <= nrvParadeThirdEnd(0) ? 0 : (column <= nrvParadeThirdEnd(1) ? 1 : 2);
}

#endif
