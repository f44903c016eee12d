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

static inline int nrvSpreadEnd(int first, int nextFirst)
{
    return nextFirst - 1 > first ? nextFirst - 1 : first;
}

static inline int nrvOverlayFirstColumn(int x, int width)
{
    return x * NRV_WAVEFORM_WIDTH / width;
}

static inline int nrvOverlayLastColumn(int x, int width)
{
    return nrvSpreadEnd(nrvOverlayFirstColumn(x, width), nrvOverlayFirstColumn(x + 1, width));
}

static inline int nrvParadeFirstColumn(int third, int x, int width)
{
    return (third * width + x) * NRV_WAVEFORM_WIDTH / (3 * width);
}

static inline int nrvParadeLastColumn(int third, int x, int width)
{
    return nrvSpreadEnd(nrvParadeFirstColumn(third, x, width), nrvParadeFirstColumn(third, x + 1, width));
}

/* First frame column whose first output column is at or after column c (c = 580 gives W). */
static inline int nrvFirstOwnedFrameColumn(int column, int width)
{
    return (column * width + NRV_WAVEFORM_WIDTH - 1) / NRV_WAVEFORM_WIDTH;
}

/* Parade third of an output column. */
static inline int nrvParadeThird(int column)
{
    return column < 193 ? 0 : (column < 386 ? 1 : 2);
}

#endif
