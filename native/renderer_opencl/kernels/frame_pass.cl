/* First pass: one walk over the frame that decodes each pixel once and feeds the picture,
 * the false colour, the planes the later passes need, and the five waveforms.
 *
 * Work-item (tile, band) owns waveform columns [c0, c1) of its band of rows, and the
 * frame columns whose first output column lies there. It alone writes its slice of the
 * overlay histograms, so increments need no atomics. A parade column may take frame
 * columns of two neighbouring tiles; each tile writes its parade columns into the slot of
 * its parity, and the colouring pass adds the two slots. */

typedef struct TilePlan {
    int firstColumn;  /* waveform columns [firstColumn, endColumn) */
    int endColumn;
    int ownedStart;   /* frame columns whose picture and parade samples this tile adds */
    int ownedEnd;
    int scanStart;    /* one more column on the left when a narrow frame spreads into us */
} TilePlan;

static inline TilePlan planTile(int tile, const FrameParams* p)
{
    TilePlan plan;
    plan.firstColumn = tile * p->tileColumns;
    plan.endColumn = min(plan.firstColumn + p->tileColumns, NRV_WAVEFORM_WIDTH);
    plan.ownedStart = nrvFirstOwnedFrameColumn(plan.firstColumn, p->width);
    plan.ownedEnd = nrvFirstOwnedFrameColumn(plan.endColumn, p->width);
    plan.scanStart = plan.ownedStart;
    if (plan.ownedStart > 0 && nrvOverlayLastColumn(plan.ownedStart - 1, p->width) >= plan.firstColumn) {
        plan.scanStart = plan.ownedStart - 1;
    }
    return plan;
}

static inline void zeroHistograms(__global uint* histograms, int count)
{
    for (int i = 0; i < count; ++i) {
        histograms[i] = 0;
    }
}

/* Zeroes the slices this work-item owns before it adds to them. */
static inline void clearTileHistograms(const TilePlan* plan, int band, const FrameParams* p,
                                       __global const ushort8* columns, __global uint* overlay,
                                       __global uint* parade)
{
    if (p->outputs & NRV_OUT_OVERLAY_WAVEFORMS) {
        const int columnBins = NRV_OVERLAY_CHANNELS * NRV_BIN_COUNT;
        zeroHistograms(overlay + ((size_t)band * NRV_WAVEFORM_WIDTH + plan->firstColumn) * columnBins,
                       (plan->endColumn - plan->firstColumn) * columnBins);
    }
    if ((p->outputs & NRV_OUT_PARADES) && plan->ownedEnd > plan->ownedStart) {
        const int columnBins = NRV_PARADE_KINDS * NRV_BIN_COUNT;
        const ushort8 first = columns[plan->ownedStart];
        const ushort8 last = columns[plan->ownedEnd - 1];
        const int slot = (plan->firstColumn / p->tileColumns) & 1;
        __global uint* slotStart = parade + ((size_t)band * 2 + slot) * NRV_WAVEFORM_WIDTH * columnBins;
        zeroHistograms(slotStart + first.s2 * columnBins, (last.s3 - first.s2 + 1) * columnBins);
        zeroHistograms(slotStart + first.s4 * columnBins, (last.s5 - first.s4 + 1) * columnBins);
        zeroHistograms(slotStart + first.s6 * columnBins, (last.s7 - first.s6 + 1) * columnBins);
    }
}

static inline int blackLevelRow(float value)
{
    /* 0..15 % of full range (codes 0..38.25) fills the 256 rows; higher is off the scale. */
    const float row = 255.0f - value * (20.0f / 3.0f);
    return row < -0.5f ? -1 : codeOf(row);
}

static inline void addOverlaySample(__global uint* column, Sample s, int outputs)
{
    if (outputs & NRV_OUT_LUMA) {
        column[NRV_CH_LUMA * NRV_BIN_COUNT + 255 - codeOf(s.ycc.x)] += 1;
    }
    if (outputs & NRV_OUT_RGB) {
        column[NRV_CH_RED * NRV_BIN_COUNT + 255 - codeOf(s.rgb.x)] += 1;
        column[NRV_CH_GREEN * NRV_BIN_COUNT + 255 - codeOf(s.rgb.y)] += 1;
        column[NRV_CH_BLUE * NRV_BIN_COUNT + 255 - codeOf(s.rgb.z)] += 1;
    }
    if (outputs & NRV_OUT_BLACK_LEVEL) {
        const int red = blackLevelRow(s.rgb.x);
        const int green = blackLevelRow(s.rgb.y);
        const int blue = blackLevelRow(s.rgb.z);
        if (red >= 0) {
            column[NRV_CH_BLACK_RED * NRV_BIN_COUNT + red] += 1;
        }
        if (green >= 0) {
            column[NRV_CH_BLACK_GREEN * NRV_BIN_COUNT + green] += 1;
        }
        if (blue >= 0) {
            column[NRV_CH_BLACK_BLUE * NRV_BIN_COUNT + blue] += 1;
        }
    }
}

static inline void addParadeSample(__global uint* slotStart, int first, int last, float rgbValue,
                                   float yccValue, int outputs)
{
    for (int column = first; column <= last; ++column) {
        __global uint* bins = slotStart + column * NRV_PARADE_KINDS * NRV_BIN_COUNT;
        if (outputs & NRV_OUT_RGB_PARADE) {
            bins[NRV_PARADE_RGB * NRV_BIN_COUNT + 255 - codeOf(rgbValue)] += 1;
        }
        if (outputs & NRV_OUT_YUV_PARADE) {
            bins[NRV_PARADE_YUV * NRV_BIN_COUNT + 255 - codeOf(yccValue)] += 1;
        }
    }
}

/* Picture (with zebra), false colour and the planes of the later passes, for one pixel. */
static inline void writePixelOutputs(Sample s, int x, int y, const FrameParams* p,
                                     __global const float* stopLevels, __global const uchar4* stopColors,
                                     __global uchar* picture, __global uchar* falseColor,
                                     __global ushort* lumaPlane, __global uint* signalPlane)
{
    const int pixel = y * p->width + x;
    if (p->outputs & NRV_OUT_PICTURE) {
        vstore4(pictureBytes(withZebra(s.rgb, s.ycc.x, x, y, p), s.alpha), pixel, picture);
    }
    if (p->outputs & NRV_OUT_FALSE_COLOR) {
        vstore4(falseColorOf(s.ycc.x, stopLevels, stopColors, p->stopCount), pixel, falseColor);
    }
    if (p->outputs & NRV_OUT_LUMA_PLANE) {
        lumaPlane[pixel] = (ushort)(pictureLuma(s.rgb, p) * 65535.0f + 0.5f);
    }
    if (p->outputs & NRV_OUT_SIGNAL_PLANE) {
        signalPlane[pixel] = packSignal10(s.rgb);
    }
}

__kernel void renderFrameTiles(__global const uchar* frame, FrameParams params,
                               __global const float4* lut, __global const float* stopLevels,
                               __global const uchar4* stopColors, __global const ushort8* columns,
                               __global uchar* picture, __global uchar* falseColor,
                               __global ushort* lumaPlane, __global uint* signalPlane,
                               __global uint* overlay, __global uint* parade)
{
    const FrameParams* p = &params;
    const int tile = get_global_id(0);
    const int band = get_global_id(1);
    if (tile * p->tileColumns >= NRV_WAVEFORM_WIDTH || band >= p->bandCount) {
        return;
    }
    const TilePlan plan = planTile(tile, p);
    clearTileHistograms(&plan, band, p, columns, overlay, parade);

    const int pixelPlanes = NRV_OUT_PICTURE | NRV_OUT_FALSE_COLOR | NRV_OUT_LUMA_PLANE | NRV_OUT_SIGNAL_PLANE;
    const bool wholeRows = (p->outputs & pixelPlanes) != 0;
    const bool waveforms = (p->outputs & (NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES)) != 0;
    int rowStart = band * p->bandRows;
    int rowEnd = min(rowStart + p->bandRows, p->height);
    int scanStart = plan.scanStart;
    int scanEnd = plan.ownedEnd;
    if (!wholeRows) {
        rowStart = max(rowStart, p->maskTop);
        rowEnd = min(rowEnd, p->maskBottom);
        scanStart = max(scanStart, p->maskLeft);
        scanEnd = min(scanEnd, p->maskRight);
    }
    const int columnBins = NRV_OVERLAY_CHANNELS * NRV_BIN_COUNT;
    __global uint* bandOverlay = overlay + (size_t)band * NRV_WAVEFORM_WIDTH * columnBins;
    const int slot = tile & 1;
    __global uint* slotStart =
        parade + ((size_t)band * 2 + slot) * NRV_WAVEFORM_WIDTH * NRV_PARADE_KINDS * NRV_BIN_COUNT;

    for (int y = rowStart; y < rowEnd; ++y) {
        const bool rowInMask = waveforms && y >= p->maskTop && y < p->maskBottom;
        for (int x = scanStart; x < scanEnd; ++x) {
            const bool owned = x >= plan.ownedStart;
            const bool inMask = rowInMask && x >= p->maskLeft && x < p->maskRight;
            if (!owned && !inMask) {
                continue;
            }
            const Sample s = signalAt(frame, p, lut, x, y);
            if (owned) {
                writePixelOutputs(s, x, y, p, stopLevels, stopColors, picture, falseColor, lumaPlane,
                                  signalPlane);
            }
            if (!inMask) {
                continue;
            }
            const ushort8 at = columns[x];
            if (p->outputs & NRV_OUT_OVERLAY_WAVEFORMS) {
                const int first = max((int)at.s0, plan.firstColumn);
                const int last = min((int)at.s1, plan.endColumn - 1);
                for (int column = first; column <= last; ++column) {
                    addOverlaySample(bandOverlay + column * columnBins, s, p->outputs);
                }
            }
            if (owned && (p->outputs & NRV_OUT_PARADES)) {
                addParadeSample(slotStart, at.s2, at.s3, s.rgb.x, s.ycc.x, p->outputs);
                addParadeSample(slotStart, at.s4, at.s5, s.rgb.y, s.ycc.y, p->outputs);
                addParadeSample(slotStart, at.s6, at.s7, s.rgb.z, s.ycc.z, p->outputs);
            }
        }
    }
}
