/* The signal: a decoded pixel after the instance's 3D LUT. Every output reads this one
 * value, so the picture, the scopes and the pixel read-back always agree. */

/* Trilinear lookup in a LUT of edge n, entries in .cube order (red fastest). */
static inline float3 lookUpLut(float3 rgb01, __global const float4* lut, int n)
{
    const float3 position = clamp(rgb01, 0.0f, 1.0f) * (float)(n - 1);
    const int3 low = min(convert_int3(position), n - 2);
    const float3 f = position - convert_float3(low);
    const int r = low.x;
    const int g = low.y;
    const int b = low.z;
#define LUT_AT(dr, dg, db) lut[((b + (db)) * n + (g + (dg))) * n + (r + (dr))].xyz
    const float3 c00 = mix(LUT_AT(0, 0, 0), LUT_AT(1, 0, 0), f.x);
    const float3 c10 = mix(LUT_AT(0, 1, 0), LUT_AT(1, 1, 0), f.x);
    const float3 c01 = mix(LUT_AT(0, 0, 1), LUT_AT(1, 0, 1), f.x);
    const float3 c11 = mix(LUT_AT(0, 1, 1), LUT_AT(1, 1, 1), f.x);
#undef LUT_AT
    return mix(mix(c00, c10, f.y), mix(c01, c11, f.y), f.z);
}

/* With a LUT on, the signal is the blend of the clamped input and the LUT's output,
 * held at 10 bits a channel: the precision of the signal plane the second pass reads. */
static inline Sample applyLut(Sample s, const FrameParams* p, __global const float4* lut)
{
    if (p->lutSize < 2) {
        return s;
    }
    const float3 in = clamp(s.rgb * (1.0f / 255.0f), 0.0f, 1.0f);
    const float3 graded = clamp(mix(in, lookUpLut(in, lut, p->lutSize), p->lutIntensity), 0.0f, 1.0f);
    const float3 held = unpackSignal10(packSignal10(graded * 255.0f));
    Sample out;
    out.rgb = held;
    out.ycc = yccFromRgb(held, p);
    out.alpha = s.alpha;
    return out;
}

static inline Sample signalAt(__global const uchar* frame, const FrameParams* p, __global const float4* lut,
                       int x, int y)
{
    return applyLut(decodePixel(frame, p, x, y), p, lut);
}

/* ---- Values derived from a sample ---- */

static inline int codeOf(float value) { return (int)clamp(floor(value + 0.5f), 0.0f, 255.0f); }

static inline uchar4 pictureBytes(float3 rgb, float alpha)
{
    return (uchar4)((uchar)codeOf(rgb.x), (uchar)codeOf(rgb.y), (uchar)codeOf(rgb.z), (uchar)codeOf(alpha));
}

/* Luma of the shown picture, 0..1, for edge detection. */
static inline float pictureLuma(float3 rgb, const FrameParams* p)
{
    const float3 shown = clamp(rgb, 0.0f, 255.0f);
    return (p->lumaRed * shown.x + p->lumaGreen * shown.y + p->lumaBlue * shown.z) * (1.0f / 255.0f);
}

static inline float ireOf(float lumaCode) { return (lumaCode - 16.0f) * (100.0f / 219.0f); }

/* The stop with the highest level at or below the pixel's IRE; none below the first. */
static inline uchar4 falseColorOf(float lumaCode, __global const float* levels, __global const uchar4* colors,
                           int count)
{
    const float ire = ireOf(lumaCode);
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) >> 1;
        if (levels[middle] <= ire) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low == 0 ? (uchar4)(0, 0, 0, 0) : colors[low - 1];
}

/* 45-degree stripes, 4 pixels on and 4 off, fixed to the frame. */
static inline float3 withZebra(float3 rgb, float lumaCode, int x, int y, const FrameParams* p)
{
    if (p->zebraEnabled && (lumaCode - 16.0f) / 219.0f >= p->zebraThreshold && ((x + y) & 7) < 4) {
        return clamp(rgb, 0.0f, 255.0f) * 0.5f;
    }
    return rgb;
}
