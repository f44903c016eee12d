/* The signal: decoded pixels after the instance's 3D LUT. Every output reads this one
 * value, so the picture, the scopes and the pixel read-back always agree. */

/* Round half up to a byte. Truncation after the clamp is floor: the value is not negative. */
NRV_INLINE int codeOf(float value) { return (int)clamp(value + 0.5f, 0.0f, 255.0f); }
NRV_INLINE int8 codesOf(float8 value) { return convert_int8(clamp(value + 0.5f, 0.0f, 255.0f)); }

/* Trilinear lookup in a LUT of edge n, entries in .cube order (red fastest). */
NRV_INLINE float3 lookUpLut(float3 rgb01, __global const float4* lut, int n)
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

/* With a LUT on, the signal is the blend of the clamped input and the LUT's output, held
 * at 10 bits a channel: the precision of the signal plane the square scopes read. */
NRV_INLINE void applyLut(Samples8* s, const FrameParams* p, __global const float4* lut)
{
    if (p->lutSize < 2) {
        return;
    }
    float r[8];
    float g[8];
    float b[8];
    vstore8(clamp(s->r * (1.0f / 255.0f), 0.0f, 1.0f), 0, r);
    vstore8(clamp(s->g * (1.0f / 255.0f), 0.0f, 1.0f), 0, g);
    vstore8(clamp(s->b * (1.0f / 255.0f), 0.0f, 1.0f), 0, b);
    for (int lane = 0; lane < 8; ++lane) {
        const float3 in = (float3)(r[lane], g[lane], b[lane]);
        const float3 graded = clamp(mix(in, lookUpLut(in, lut, p->lutSize), p->lutIntensity), 0.0f, 1.0f);
        const float3 held = convert_float3(convert_uint3(graded * 1023.0f + 0.5f)) * (255.0f / 1023.0f);
        r[lane] = held.x;
        g[lane] = held.y;
        b[lane] = held.z;
    }
    s->r = vload8(0, r);
    s->g = vload8(0, g);
    s->b = vload8(0, b);
    yccFromRgb(s, p);
}

NRV_INLINE Samples8 signalGroup(__global const uchar* frame, const FrameParams* p, __global const float4* lut,
                                   int x, int y)
{
    Samples8 s = decodeGroup(frame, p, x, y);
    applyLut(&s, p, lut);
    return s;
}

/* ---- Values derived from the signal ---- */

/* Luma of the shown picture, 0..1, for edge detection. */
NRV_INLINE float8 pictureLuma(const Samples8* s, const FrameParams* p)
{
    const float8 luma = p->lumaRed * clamp(s->r, 0.0f, 255.0f) + p->lumaGreen * clamp(s->g, 0.0f, 255.0f) +
                        p->lumaBlue * clamp(s->b, 0.0f, 255.0f);
    return clamp(luma * (1.0f / 255.0f), 0.0f, 1.0f);
}

/* Picture of a group as eight RGBA words, R in the low byte: stored little-endian (every
 * device the renderer accepts) they are the bytes R G B A. Zebra: 45-degree stripes, 4
 * pixels on and 4 off, fixed to the frame, the bytes halved toward black (rounding up)
 * where the luma reaches the threshold. */
NRV_INLINE uint8 pictureGroup(const Samples8* s, int x, int y, const FrameParams* p)
{
    int8 r = codesOf(s->r);
    int8 g = codesOf(s->g);
    int8 b = codesOf(s->b);
    if (p->zebraEnabled) {
        const int8 diagonal = ((int8)(x + y) + (int8)(0, 1, 2, 3, 4, 5, 6, 7)) & 7;
        const int8 striped = (s->y >= (float8)(p->zebraLuma)) & (diagonal < 4);
        r = select(r, (r + 1) >> 1, striped);
        g = select(g, (g + 1) >> 1, striped);
        b = select(b, (b + 1) >> 1, striped);
    }
    return as_uint8(r | (g << 8) | (b << 16) | (codesOf(s->alpha) << 24));
}

/* Stop indices of a group (index + 1 of the highest stop at or below each pixel, 0 for
 * none): counted without branches for the usual short maps, searched for long ones. */
NRV_INLINE int8 falseColorStops(float8 lumaCode, __global const float* startLumas, int count)
{
    if (count <= 32) {
        int8 index = (int8)(0);
        for (int i = 0; i < count; ++i) {
            index -= lumaCode >= (float8)(startLumas[i]); /* true is -1 */
        }
        return index;
    }
    float lumas[8];
    int found[8];
    vstore8(lumaCode, 0, lumas);
    for (int lane = 0; lane < 8; ++lane) {
        int low = 0;
        int high = count;
        while (low < high) {
            const int middle = (low + high) >> 1;
            if (startLumas[middle] <= lumas[lane]) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        found[lane] = low;
    }
    return vload8(0, found);
}

NRV_INLINE uint8 packSignalGroup(const Samples8* s)
{
    const float scale = 1023.0f / 255.0f;
    const uint8 r = convert_uint8(clamp(s->r * scale + 0.5f, 0.0f, 1023.0f));
    const uint8 g = convert_uint8(clamp(s->g * scale + 0.5f, 0.0f, 1023.0f));
    const uint8 b = convert_uint8(clamp(s->b * scale + 0.5f, 0.0f, 1023.0f));
    return r | (g << 10) | (b << 20);
}
