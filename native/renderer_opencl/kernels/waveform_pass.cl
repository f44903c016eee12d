/* Second pass of the waveforms: adds the bands' histograms and paints one waveform image,
 * 580 x 256, one work-item a pixel. Row 0 is the top: value v sits at row 255 - v. */

/* Frame samples that went into waveform column `column`: the mask's rows times the mask
 * columns among the frame columns [range.x, range.y] that feed it. */
static inline float columnSamples(int2 range, const FrameParams* p)
{
    const int first = max(range.x, p->maskLeft);
    const int last = min(range.y, p->maskRight - 1);
    const int rows = max(p->maskBottom - p->maskTop, 0);
    return (float)(max(last - first + 1, 0) * rows);
}

/* Histogram layouts as the first pass writes them: see frame_pass.cl. */
static inline float overlayCount(__global const uint* overlay, int bands, int column, int channel, int row)
{
    uint sum = 0;
    for (int band = 0; band < bands; ++band) {
        sum += overlay[((size_t)band * NRV_OVERLAY_CHANNELS + channel) * CHANNEL_BINS + column * NRV_BIN_COUNT + row];
    }
    return (float)sum;
}

static inline float paradeCount(__global const uint* parade, int bands, uchar slots, int column, int kind, int row)
{
    uint sum = 0;
    for (int band = 0; band < bands; ++band) {
        for (int slot = 0; slot < 2; ++slot) {
            if (slots & (1 << slot)) {
                sum += parade[(((size_t)band * 2 + slot) * NRV_PARADE_KINDS + kind) * CHANNEL_BINS +
                              column * NRV_BIN_COUNT + row];
            }
        }
    }
    return (float)sum;
}

__kernel void colorWaveform(FrameParams params, int kind, __global const uint* overlay,
                            __global const uint* parade, __global const int2* overlayRanges,
                            __global const int2* paradeRanges, __global const uchar* paradeSlots,
                            __global uchar* image)
{
    const FrameParams* p = &params;
    const int column = get_global_id(0);
    const int row = get_global_id(1);
    if (column >= NRV_WAVEFORM_WIDTH || row >= NRV_WAVEFORM_HEIGHT) {
        return;
    }
    const int bands = p->bandCount;
    float3 light = (float3)(0.0f, 0.0f, 0.0f);
    if (kind == NRV_OUT_RGB_PARADE || kind == NRV_OUT_YUV_PARADE) {
        const float reference = columnSamples(paradeRanges[column], p) / 64.0f;
        const int paradeKind = kind == NRV_OUT_RGB_PARADE ? NRV_PARADE_RGB : NRV_PARADE_YUV;
        const float b = traceBrightness(paradeCount(parade, bands, paradeSlots[column], column, paradeKind, row),
                                        reference);
        const int third = nrvParadeThird(column);
        if (kind == NRV_OUT_RGB_PARADE) {
            light = (float3)(third == 0 ? b : 0.0f, third == 1 ? b : 0.0f, third == 2 ? b : 0.0f);
        } else {
            /* Y white, Cb and Cr in the colour picker's U and V colours. */
            const float3 colors[3] = {(float3)(1.0f, 1.0f, 1.0f), (float3)(54.0f, 48.0f, 236.0f) / 255.0f,
                                      (float3)(236.0f, 48.0f, 54.0f) / 255.0f};
            light = colors[third] * b;
        }
    } else {
        const float reference = columnSamples(overlayRanges[column], p) / 64.0f;
        if (kind == NRV_OUT_LUMA) {
            const float b = traceBrightness(overlayCount(overlay, bands, column, NRV_CH_LUMA, row), reference);
            light = (float3)(b, b, b);
        } else {
            const int red = kind == NRV_OUT_RGB ? NRV_CH_RED : NRV_CH_BLACK_RED;
            light = (float3)(traceBrightness(overlayCount(overlay, bands, column, red, row), reference),
                             traceBrightness(overlayCount(overlay, bands, column, red + 1, row), reference),
                             traceBrightness(overlayCount(overlay, bands, column, red + 2, row), reference));
        }
    }
    vstore4(traceBytes(light), row * NRV_WAVEFORM_WIDTH + column, image);
}
