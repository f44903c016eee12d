/* The square scopes: vectorscope, CIE 1931 chromaticity and double diamond, 256 x 256.
 *
 * Each row-pass owner (row_pass.cl) has its own set of 256 x 256 histogram planes and adds
 * the masked pixels of the rows it takes with plain additions, no atomics.
 * colorSquareScopes then adds the owners' planes and paints. */

#define SQUARE_BINS (NRV_SQUARE_SIZE * NRV_SQUARE_SIZE)
/* A scope whose samples spread evenly over this many bins shows them at full brightness. */
#define SQUARE_REFERENCE_SPREAD 4096.0f
/* 256 pixels span 0.9 chromaticity units on both axes. */
#define CHROMA_SCALE (256.0f / 0.9f)

/* x^2.4 for x in 0..1: BT.1886 linear light. */
NRV_INLINE float8 power24(float8 x)
{
    return fastExp2(2.4f * fastLog2(x));
}

/* Bins of the pixels' xy chromaticity, or -1 for black and points outside 0..0.9. */
NRV_INLINE int8 chromaBins(const Samples8* s, const FrameParams* p)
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

NRV_INLINE int8 squareBins(float8 column, float8 row)
{
    return codesOf(row) * NRV_SQUARE_SIZE + codesOf(column);
}

/* An owner's planes, null where the scope is not wanted. */
typedef struct SquarePlanes {
    __global ulong* vector;
    __global uint* chroma;
    __global uint* diamond;
} SquarePlanes;

/* The planes of row-pass owner `owner`, zeroed for this frame. */
NRV_INLINE SquarePlanes ownerSquarePlanes(int owner, const FrameParams* p, __global uint* planes)
{
    __global uint* const first = planes + (size_t)owner * NRV_SQ_PLANES * SQUARE_BINS;
    SquarePlanes owned;
    owned.vector = (p->outputs & NRV_OUT_VECTORSCOPE) ? (__global ulong*)(first + NRV_SQ_VECTOR * SQUARE_BINS) : 0;
    owned.chroma = (p->outputs & NRV_OUT_CHROMA) ? first + NRV_SQ_CHROMA * SQUARE_BINS : 0;
    owned.diamond = (p->outputs & NRV_OUT_DIAMOND) ? first + NRV_SQ_DIAMOND * SQUARE_BINS : 0;
    if (owned.vector != 0) {
        zeroHistograms((__global uint*)owned.vector, 2 * SQUARE_BINS);
    }
    if (owned.chroma != 0) {
        zeroHistograms(owned.chroma, SQUARE_BINS);
    }
    if (owned.diamond != 0) {
        zeroHistograms(owned.diamond, SQUARE_BINS);
    }
    return owned;
}

/* Adds the lanes first..end-1 of a group to the planes that are not null.
 *
 * Lane by lane, each lane feeding every plane before the next lane: neighbouring pixels
 * mostly hit the same bin, and an addition to a bin waits for the one before it, while
 * additions to different planes overlap. The pixel pairs of 4:2:2 and 4:2:0 frames share
 * their chroma, so their vectorscope bin takes one addition of two. An owner adds under
 * 2^24 pixels: vectorscope counts stay in 24 bits, luma sums in 40. */
NRV_INLINE void addSquareGroup(const Samples8* s, const FrameParams* p, int first, int end,
                                  const SquarePlanes* planes)
{
    const bool pairedChroma = layoutIsYcc(p->layout);
    __global ulong* const vector = planes->vector;
    __global uint* const chroma = planes->chroma;
    __global uint* const diamond = planes->diamond;
    int vectorBin[8], luma[8], chromaBin[8], upperBin[8], lowerBin[8];
    if (vector != 0) {
        vstore8(squareBins(s->cb, 255.0f - s->cr), 0, vectorBin);
        vstore8(codesOf(s->y), 0, luma);
    }
    if (chroma != 0) {
        vstore8(chromaBins(s, p), 0, chromaBin);
    }
    if (diamond != 0) {
        const float8 r = clamp(s->r, 0.0f, 255.0f);
        const float8 g = clamp(s->g, 0.0f, 255.0f);
        const float8 b = clamp(s->b, 0.0f, 255.0f);
        vstore8(squareBins(128.0f + (b - g) * 0.5f, 128.0f - (b + g) * 0.25f), 0, upperBin);
        vstore8(squareBins(128.0f + (r - g) * 0.5f, 128.0f + (r + g) * 0.25f), 0, lowerBin);
    }
    for (int lane = first; lane < end; ++lane) {
        if (vector != 0) {
            if (!pairedChroma) {
                vector[vectorBin[lane]] += ((ulong)luma[lane] << 24) | 1ul;
            } else if ((lane & 1) == 0 && lane + 1 < end) {
                vector[vectorBin[lane]] += ((ulong)(luma[lane] + luma[lane + 1]) << 24) | 2ul;
            } else if ((lane & 1) == 0 || lane == first) {
                vector[vectorBin[lane]] += ((ulong)luma[lane] << 24) | 1ul; /* a pair cut by the mask */
            }
        }
        if (chroma != 0 && chromaBin[lane] >= 0) {
            chroma[chromaBin[lane]] += 1;
        }
        if (diamond != 0) {
            diamond[upperBin[lane]] += 1;
            diamond[lowerBin[lane]] += 1;
        }
    }
}

/* Eight bins of one plane, added over the bands in floating point: luma sums of a large
 * frame outgrow 32 bits. */
NRV_INLINE float8 bandSums(__global const uint* planes, int bands, int plane, int bin)
{
    float8 sum = (float8)(0.0f);
    for (int band = 0; band < bands; ++band) {
        sum += convert_float8(vload8(0, planes + ((size_t)band * NRV_SQ_PLANES + plane) * SQUARE_BINS + bin));
    }
    return sum;
}

/* The colour chromaticity bins show: their own xy at full brightness. */
NRV_INLINE void chromaColors(int column, int row, const FrameParams* p, float8* red, float8* green, float8* blue)
{
    const float* m = p->xyzToRgb;
    const float8 x = (convert_float8((int8)(column) + (int8)(0, 1, 2, 3, 4, 5, 6, 7)) + 0.5f) / CHROMA_SCALE;
    const float y = ((float)(255 - row) + 0.5f) / CHROMA_SCALE;
    const float8 bigX = x / y;
    const float8 bigZ = (1.0f - x - y) / y;
    *red = m[0] * bigX + m[1] + m[2] * bigZ;
    *green = m[3] * bigX + m[4] + m[5] * bigZ;
    *blue = m[6] * bigX + m[7] + m[8] * bigZ;
    fullBrightness(red, green, blue);
    /* back to R'G'B' for display: x^(1 / 2.4) */
    *red = fastExp2(fastLog2(*red) * (1.0f / 2.4f));
    *green = fastExp2(fastLog2(*green) * (1.0f / 2.4f));
    *blue = fastExp2(fastLog2(*blue) * (1.0f / 2.4f));
}

/* Work-item (group, row, n) paints bins 8 * group .. 8 * group + 7 of a row of the n-th
 * wanted square scope: all of them in one launch. */
__kernel void colorSquareScopes(FrameParams argument, __global const uint* planes, __global uchar* vectorImage,
                                __global uchar* chromaImage, __global uchar* diamondImage)
{
    const FrameParams params = argument;
    const FrameParams* p = &params;
    const int column = get_global_id(0) * 8;
    const int row = get_global_id(1);
    if (column >= NRV_SQUARE_SIZE || row >= NRV_SQUARE_SIZE) {
        return;
    }
    const int kinds[3] = {NRV_OUT_VECTORSCOPE, NRV_OUT_CHROMA, NRV_OUT_DIAMOND};
    __global uchar* const images[3] = {vectorImage, chromaImage, diamondImage};
    const int wanted = nthWanted(p->outputs, kinds, 3, get_global_id(2));
    if (wanted < 0) {
        return;
    }
    const int kind = kinds[wanted];
    __global uchar* image = images[wanted];
    const int bin = row * NRV_SQUARE_SIZE + column;
    const int bands = p->rowOwners;
    const float area = (float)(max(p->maskRight - p->maskLeft, 0) * max(p->maskBottom - p->maskTop, 0));
    const float reference = area / SQUARE_REFERENCE_SPREAD;
    float8 red;
    float8 green;
    float8 blue;
    float8 brightness;
    if (kind == NRV_OUT_VECTORSCOPE) {
        float8 count = (float8)(0.0f);
        float8 luma = (float8)(0.0f);
        for (int band = 0; band < bands; ++band) {
            const ulong8 bins =
                vload8(0, (__global const ulong*)(planes + ((size_t)band * NRV_SQ_PLANES + NRV_SQ_VECTOR) * SQUARE_BINS) + bin);
            count += convert_float8(bins & 0xffffffu);
            luma += convert_float8(bins >> 24);
        }
        /* The bins' pixels' average colour: their mean luma with the bin's chroma. */
        Samples8 mean;
        mean.y = luma / max(count, 1.0f);
        mean.cb = convert_float8((int8)(column) + (int8)(0, 1, 2, 3, 4, 5, 6, 7));
        mean.cr = (float8)((float)(255 - row));
        rgbFromYcc(&mean, p);
        red = mean.r;
        green = mean.g;
        blue = mean.b;
        fullBrightness(&red, &green, &blue);
        brightness = traceBrightness(count, reference);
    } else if (kind == NRV_OUT_CHROMA) {
        chromaColors(column, row, p, &red, &green, &blue);
        brightness = traceBrightness(bandSums(planes, bands, NRV_SQ_CHROMA, bin), reference);
    } else {
        red = green = blue = (float8)(1.0f);
        brightness = traceBrightness(bandSums(planes, bands, NRV_SQ_DIAMOND, bin), reference);
    }
    const uint8 words = traceWords(red * brightness, green * brightness, blue * brightness);
    vstore16(as_uchar16(words.lo), 0, image + bin * 4);
    vstore16(as_uchar16(words.hi), 1, image + bin * 4);
}
