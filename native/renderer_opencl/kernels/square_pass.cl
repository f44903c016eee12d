/* The square scopes: vectorscope, CIE 1931 chromaticity and double diamond, 256 x 256.
 *
 * accumulateSquareScopes: work-item `band` owns one set of 256 x 256 histogram planes and
 * adds the masked pixels of its rows to them (no atomics). colorSquareScope then adds the
 * bands and paints. With a LUT on, the source is the first pass's signal plane, so the LUT
 * runs once a pixel. */

#define SQUARE_BINS (NRV_SQUARE_SIZE * NRV_SQUARE_SIZE)
/* A scope whose samples spread evenly over this many bins shows them at full brightness. */
#define SQUARE_REFERENCE_SPREAD 4096.0f
/* 256 pixels span 0.9 chromaticity units on both axes. */
#define CHROMA_SCALE (256.0f / 0.9f)

static inline float3 linearLight(float3 rgb255)
{
    return powr(clamp(rgb255 * (1.0f / 255.0f), 0.0f, 1.0f), 2.4f);
}

static inline float3 multiply(const float* m, float3 v)
{
    return (float3)(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                    m[6] * v.x + m[7] * v.y + m[8] * v.z);
}

/* Bin of the pixel's xy chromaticity, or -1 for black and points outside 0..0.9. */
static inline int chromaBin(float3 rgb, const FrameParams* p)
{
    const float3 xyz = multiply(p->rgbToXyz, linearLight(rgb));
    const float sum = xyz.x + xyz.y + xyz.z;
    if (xyz.y < 1e-4f || sum <= 0.0f) {
        return -1;
    }
    const float x = xyz.x / sum;
    const float y = xyz.y / sum;
    if (x < 0.0f || y < 0.0f || x >= 0.9f || y >= 0.9f) {
        return -1;
    }
    const int column = min((int)(x * CHROMA_SCALE), 255);
    const int row = 255 - min((int)(y * CHROMA_SCALE), 255);
    return row * NRV_SQUARE_SIZE + column;
}

static inline int squareBin(float column, float row)
{
    return codeOf(row) * NRV_SQUARE_SIZE + codeOf(column);
}

__kernel void accumulateSquareScopes(__global const uchar* source, FrameParams params,
                                     __global const float4* lut, __global uint* planes)
{
    const FrameParams* p = &params;
    const int band = get_global_id(0);
    if (band >= p->squareBandCount) {
        return;
    }
    __global uint* vectorCount = planes + ((size_t)band * NRV_SQ_PLANES + NRV_SQ_VECTOR_COUNT) * SQUARE_BINS;
    __global uint* vectorLuma = planes + ((size_t)band * NRV_SQ_PLANES + NRV_SQ_VECTOR_LUMA) * SQUARE_BINS;
    __global uint* chroma = planes + ((size_t)band * NRV_SQ_PLANES + NRV_SQ_CHROMA) * SQUARE_BINS;
    __global uint* diamond = planes + ((size_t)band * NRV_SQ_PLANES + NRV_SQ_DIAMOND) * SQUARE_BINS;
    const bool wantVector = (p->outputs & NRV_OUT_VECTORSCOPE) != 0;
    const bool wantChroma = (p->outputs & NRV_OUT_CHROMA) != 0;
    const bool wantDiamond = (p->outputs & NRV_OUT_DIAMOND) != 0;
    if (wantVector) {
        zeroHistograms(vectorCount, SQUARE_BINS);
        zeroHistograms(vectorLuma, SQUARE_BINS);
    }
    if (wantChroma) {
        zeroHistograms(chroma, SQUARE_BINS);
    }
    if (wantDiamond) {
        zeroHistograms(diamond, SQUARE_BINS);
    }
    const int rowStart = max(band * p->squareBandRows, p->maskTop);
    const int rowEnd = min((band + 1) * p->squareBandRows, p->maskBottom);
    for (int y = rowStart; y < rowEnd; ++y) {
        for (int x = p->maskLeft; x < p->maskRight; ++x) {
            const Sample s = signalAt(source, p, lut, x, y);
            if (wantVector) {
                const int bin = squareBin(s.ycc.y, 255.0f - s.ycc.z);
                vectorCount[bin] += 1;
                vectorLuma[bin] += codeOf(s.ycc.x);
            }
            if (wantChroma) {
                const int bin = chromaBin(s.rgb, p);
                if (bin >= 0) {
                    chroma[bin] += 1;
                }
            }
            if (wantDiamond) {
                const float3 c = clamp(s.rgb, 0.0f, 255.0f);
                diamond[squareBin(128.0f + (c.z - c.y) * 0.5f, 128.0f - (c.z + c.y) * 0.25f)] += 1;
                diamond[squareBin(128.0f + (c.x - c.y) * 0.5f, 128.0f + (c.x + c.y) * 0.25f)] += 1;
            }
        }
    }
}

static inline float sumBands(__global const uint* planes, int bands, int plane, int bin)
{
    /* In floating point: luma sums of a large frame outgrow 32 bits. */
    float sum = 0.0f;
    for (int band = 0; band < bands; ++band) {
        sum += (float)planes[((size_t)band * NRV_SQ_PLANES + plane) * SQUARE_BINS + bin];
    }
    return sum;
}

/* The colour a chromaticity bin shows: its own xy at full brightness. */
static inline float3 chromaColor(int column, int row, const FrameParams* p)
{
    const float x = ((float)column + 0.5f) / CHROMA_SCALE;
    const float y = ((float)(255 - row) + 0.5f) / CHROMA_SCALE;
    const float3 xyz = (float3)(x / y, 1.0f, (1.0f - x - y) / y);
    return powr(fullBrightness(multiply(p->xyzToRgb, xyz)), 1.0f / 2.4f);
}

__kernel void colorSquareScope(FrameParams params, int kind, __global const uint* planes, __global uchar* image)
{
    const FrameParams* p = &params;
    const int column = get_global_id(0);
    const int row = get_global_id(1);
    if (column >= NRV_SQUARE_SIZE || row >= NRV_SQUARE_SIZE) {
        return;
    }
    const int bin = row * NRV_SQUARE_SIZE + column;
    const int bands = p->squareBandCount;
    const float area = (float)(max(p->maskRight - p->maskLeft, 0) * max(p->maskBottom - p->maskTop, 0));
    const float reference = area / SQUARE_REFERENCE_SPREAD;
    float3 light = (float3)(0.0f, 0.0f, 0.0f);
    if (kind == NRV_OUT_VECTORSCOPE) {
        const float count = sumBands(planes, bands, NRV_SQ_VECTOR_COUNT, bin);
        if (count > 0.0f) {
            /* The bins' pixels' average colour: their mean luma with the bin's chroma. */
            const float luma = sumBands(planes, bands, NRV_SQ_VECTOR_LUMA, bin) / count;
            const float3 rgb = rgbFromYcc((float3)(luma, (float)column, (float)(255 - row)), p);
            light = fullBrightness(rgb) * traceBrightness(count, reference);
        }
    } else if (kind == NRV_OUT_CHROMA) {
        const float count = sumBands(planes, bands, NRV_SQ_CHROMA, bin);
        if (count > 0.0f) {
            light = chromaColor(column, row, p) * traceBrightness(count, reference);
        }
    } else {
        const float b = traceBrightness(sumBands(planes, bands, NRV_SQ_DIAMOND, bin), reference);
        light = (float3)(b, b, b);
    }
    vstore4(traceBytes(light), bin, image);
}
