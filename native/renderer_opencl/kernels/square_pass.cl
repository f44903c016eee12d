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

/* x^2.4 for x in 0..1 (BT.1886 linear light), as exp2(2.4 log2 x) with short series:
 * relative error below 1e-4, exact at 1. The built-in pow is some fifty times slower on
 * CPU devices, and this runs three times a pixel. */
static inline float8 power24(float8 x)
{
    const int8 bits = as_int8(max(x, 1e-10f));
    const float8 exponent = convert_float8((bits >> 23) - 127);
    const float8 mantissa = as_float8((bits & 0x007fffff) | 0x3f800000); /* 1..2 */
    /* log2(m) = 2 / ln 2 * atanh(t), t = (m - 1) / (m + 1) in 0..1/3 */
    const float8 t = (mantissa - 1.0f) / (mantissa + 1.0f);
    const float8 t2 = t * t;
    const float8 atanh = t * (1.0f + t2 * (1.0f / 3.0f + t2 * (1.0f / 5.0f + t2 * (1.0f / 7.0f + t2 * (1.0f / 9.0f)))));
    const float8 y = 2.4f * (exponent + atanh * 2.8853900817779268f); /* 2 / ln 2 */
    int8 whole = convert_int8(y); /* towards zero; floor below, without a library call */
    whole += convert_float8(whole) > y;  /* true is -1 */
    const float8 f = y - convert_float8(whole);
    const float8 fraction =
        1.0f + f * (0.6931471806f + f * (0.2402265070f + f * (0.0555041087f + f * (0.0096181291f + f * 0.0013333558f))));
    return as_float8(as_int8(fraction) + (max(whole, -126) << 23));
}

/* Bins of the pixels' xy chromaticity, or -1 for black and points outside 0..0.9. */
static inline int8 chromaBins(const Samples8* s, const FrameParams* p)
{
    const float* m = p->rgbToXyz;
    const float8 r = power24(clamp(s->r * (1.0f / 255.0f), 0.0f, 1.0f));
    const float8 g = power24(clamp(s->g * (1.0f / 255.0f), 0.0f, 1.0f));
    const float8 b = power24(clamp(s->b * (1.0f / 255.0f), 0.0f, 1.0f));
    const float8 bigX = m[0] * r + m[1] * g + m[2] * b;
    const float8 bigY = m[3] * r + m[4] * g + m[5] * b;
    const float8 bigZ = m[6] * r + m[7] * g + m[8] * b;
    const float8 inverseSum = 1.0f / max(bigX + bigY + bigZ, 1e-12f);
    const float8 x = bigX * inverseSum;
    const float8 y = bigY * inverseSum;
    const int8 outside = (bigY < 1e-4f) | (x < 0.0f) | (y < 0.0f) | (x >= 0.9f) | (y >= 0.9f);
    const int8 column = min(convert_int8(max(x, 0.0f) * CHROMA_SCALE), 255);
    const int8 row = 255 - min(convert_int8(max(y, 0.0f) * CHROMA_SCALE), 255);
    return select(row * NRV_SQUARE_SIZE + column, (int8)(-1), outside);
}

static inline int8 squareBins(float8 column, float8 row)
{
    return codesOf(row) * NRV_SQUARE_SIZE + codesOf(column);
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
        for (int x = p->maskLeft & ~7; x < p->maskRight; x += 8) {
            const Samples8 s = signalGroup(source, p, lut, x, y);
            const int first = max(p->maskLeft - x, 0);
            const int end = min(p->maskRight - x, 8);
            if (wantVector) {
                const int8 bins = squareBins(s.cb, 255.0f - s.cr);
                addBins(vectorCount, bins, first, end);
                int at[8];
                int lumas[8];
                vstore8(bins, 0, at);
                vstore8(codesOf(s.y), 0, lumas);
                for (int lane = first; lane < end; ++lane) {
                    vectorLuma[at[lane]] += lumas[lane];
                }
            }
            if (wantChroma) {
                addBins(chroma, chromaBins(&s, p), first, end);
            }
            if (wantDiamond) {
                const float8 r = clamp(s.r, 0.0f, 255.0f);
                const float8 g = clamp(s.g, 0.0f, 255.0f);
                const float8 b = clamp(s.b, 0.0f, 255.0f);
                addBins(diamond, squareBins(128.0f + (b - g) * 0.5f, 128.0f - (b + g) * 0.25f), first, end);
                addBins(diamond, squareBins(128.0f + (r - g) * 0.5f, 128.0f + (r + g) * 0.25f), first, end);
            }
        }
    }
}

static inline float3 multiply(const float* m, float3 v)
{
    return (float3)(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                    m[6] * v.x + m[7] * v.y + m[8] * v.z);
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
            Samples8 bin;
            bin.y = (float8)(luma);
            bin.cb = (float8)((float)column);
            bin.cr = (float8)((float)(255 - row));
            rgbFromYcc(&bin, p);
            light = fullBrightness((float3)(bin.r.s0, bin.g.s0, bin.b.s0)) * traceBrightness(count, reference);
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
