/* Frame decoding: one display pixel of any layout into the signal every output uses.
 *
 * A Sample holds R'G'B' full range in 8-bit units (0..255, YCbCr sources may go beyond),
 * Y'CbCr studio codes in 8-bit units (Y 16..235, C 16..240, kept as read) and alpha 0..255.
 * Coordinates are display coordinates: the bottom-up layout is flipped here. Every read
 * stays inside p->frameBytes, also for odd sizes whose last chroma is cut short. */

typedef struct Sample {
    float3 rgb;
    float3 ycc;
    float alpha;
} Sample;

#define NEUTRAL_CHROMA 128.0f

static inline float3 yccFromRgb(float3 rgb, const FrameParams* p)
{
    const float luma = p->lumaRed * rgb.x + p->lumaGreen * rgb.y + p->lumaBlue * rgb.z;
    return (float3)(16.0f + (219.0f / 255.0f) * luma,
                    128.0f + (224.0f / 255.0f) * (rgb.z - luma) / (2.0f * (1.0f - p->lumaBlue)),
                    128.0f + (224.0f / 255.0f) * (rgb.x - luma) / (2.0f * (1.0f - p->lumaRed)));
}

static inline float3 rgbFromYcc(float3 ycc, const FrameParams* p)
{
    const float luma = (ycc.x - 16.0f) * (255.0f / 219.0f);
    const float blue = luma + (ycc.y - 128.0f) * (255.0f / 224.0f) * 2.0f * (1.0f - p->lumaBlue);
    const float red = luma + (ycc.z - 128.0f) * (255.0f / 224.0f) * 2.0f * (1.0f - p->lumaRed);
    const float green = (luma - p->lumaRed * red - p->lumaBlue * blue) / p->lumaGreen;
    return (float3)(red, green, blue);
}

static inline Sample sampleFromRgb(float r, float g, float b, float alpha, const FrameParams* p)
{
    Sample s;
    s.rgb = (float3)(r, g, b);
    s.ycc = yccFromRgb(s.rgb, p);
    s.alpha = alpha;
    return s;
}

static inline Sample sampleFromYcc(float y, float cb, float cr, const FrameParams* p)
{
    Sample s;
    s.ycc = (float3)(y, cb, cr);
    s.rgb = rgbFromYcc(s.ycc, p);
    s.alpha = 255.0f;
    return s;
}

static inline float byteAt(__global const uchar* frame, int offset) { return (float)frame[offset]; }

/* 4:2:2 packed in pairs of pixels (4 bytes). `yFirst` is 0 for U Y0 V Y1 and 1 for
 * Y0 U Y1 V. With an odd width the last pair holds one pixel and no V: that pixel takes
 * the chroma of its left neighbour's pair. */
static inline Sample decodePacked422(__global const uchar* frame, const FrameParams* p, int x, int y,
                              int yFirst)
{
    const int rowStart = y * p->width * 2;
    const int pair = x >> 1;
    const int lumaOffset = rowStart + x * 2 + (yFirst ? 0 : 1);
    const float luma = byteAt(frame, lumaOffset);
    int chromaPair = pair;
    if (pair * 2 + 1 >= p->width) {
        chromaPair = pair - 1; /* cut pair: no V of its own */
    }
    if (chromaPair < 0) {
        return sampleFromYcc(luma, NEUTRAL_CHROMA, NEUTRAL_CHROMA, p);
    }
    const int pairStart = rowStart + chromaPair * 4;
    const float u = byteAt(frame, pairStart + (yFirst ? 1 : 0));
    const float v = byteAt(frame, pairStart + (yFirst ? 3 : 2));
    return sampleFromYcc(luma, u, v, p);
}

/* Y plane, then rows of U,V pairs with the stride of the width. Sizes that are odd in
 * either direction leave the last pair or the last chroma row short; such pixels reuse
 * the pair to their left and the last chroma row that is whole. */
static inline Sample decodeNv12(__global const uchar* frame, const FrameParams* p, int x, int y)
{
    const int planeBytes = p->width * p->height;
    const float luma = byteAt(frame, y * p->width + x);
    const int pairsPerRow = p->width >> 1;
    if (pairsPerRow == 0) {
        return sampleFromYcc(luma, NEUTRAL_CHROMA, NEUTRAL_CHROMA, p);
    }
    const int pair = min(x >> 1, pairsPerRow - 1);
    const int spare = p->frameBytes - planeBytes - pair * 2 - 2;
    if (spare < 0) {
        return sampleFromYcc(luma, NEUTRAL_CHROMA, NEUTRAL_CHROMA, p);
    }
    const int chromaRow = min(y >> 1, spare / p->width);
    const int offset = planeBytes + chromaRow * p->width + pair * 2;
    return sampleFromYcc(luma, byteAt(frame, offset), byteAt(frame, offset + 1), p);
}

static inline uint wordAt(__global const uchar* block, int word)
{
    __global const uchar* w = block + word * 4;
    return (uint)w[0] | ((uint)w[1] << 8) | ((uint)w[2] << 16) | ((uint)w[3] << 24);
}

/* v210: rows of 128-byte groups; each 16-byte block holds 6 pixels in four little-endian
 * words of three 10-bit values: Cb0 Y0 Cr0 | Y1 Cb2 Y2 | Cr2 Y3 Cb4 | Y4 Cr4 Y5. */
static inline Sample decodeV210(__global const uchar* frame, const FrameParams* p, int x, int y)
{
    const int stride = ((p->width + 47) / 48) * 128;
    __global const uchar* block = frame + y * stride + (x / 6) * 16;
    const uint w0 = wordAt(block, 0);
    const uint w1 = wordAt(block, 1);
    const uint w2 = wordAt(block, 2);
    const uint w3 = wordAt(block, 3);
    uint luma;
    uint cb;
    uint cr;
    switch (x % 6) {
    case 0: luma = w0 >> 10; break;
    case 1: luma = w1; break;
    case 2: luma = w1 >> 20; break;
    case 3: luma = w2 >> 10; break;
    case 4: luma = w3; break;
    default: luma = w3 >> 20; break;
    }
    switch ((x % 6) >> 1) {
    case 0: cb = w0; cr = w0 >> 20; break;
    case 1: cb = w1 >> 10; cr = w2; break;
    default: cb = w2 >> 20; cr = w3 >> 10; break;
    }
    return sampleFromYcc((float)(luma & 0x3ffu) * 0.25f, (float)(cb & 0x3ffu) * 0.25f,
                         (float)(cr & 0x3ffu) * 0.25f, p);
}

/* The internal signal plane: R'G'B' at 10 bits a channel in one 32-bit word. */
static inline float3 unpackSignal10(uint word)
{
    return (float3)((float)(word & 0x3ffu), (float)((word >> 10) & 0x3ffu),
                    (float)((word >> 20) & 0x3ffu)) * (255.0f / 1023.0f);
}

static inline uint packSignal10(float3 rgb255)
{
    const uint3 q = convert_uint3(clamp(rgb255 * (1023.0f / 255.0f) + 0.5f, 0.0f, 1023.0f));
    return q.x | (q.y << 10) | (q.z << 20);
}

static inline Sample decodePixel(__global const uchar* frame, const FrameParams* p, int x, int y)
{
    const int pixel = y * p->width + x;
    switch (p->layout) {
    case NRV_LAYOUT_RGBA: {
        __global const uchar* q = frame + pixel * 4;
        return sampleFromRgb(q[0], q[1], q[2], q[3], p);
    }
    case NRV_LAYOUT_BGRA: {
        __global const uchar* q = frame + pixel * 4;
        return sampleFromRgb(q[2], q[1], q[0], q[3], p);
    }
    case NRV_LAYOUT_ARGB: {
        __global const uchar* q = frame + pixel * 4;
        return sampleFromRgb(q[1], q[2], q[3], q[0], p);
    }
    case NRV_LAYOUT_BGRX: {
        __global const uchar* q = frame + pixel * 4;
        return sampleFromRgb(q[2], q[1], q[0], 255.0f, p);
    }
    case NRV_LAYOUT_BGR_INVERSE_Y: {
        __global const uchar* q = frame + ((p->height - 1 - y) * p->width + x) * 3;
        return sampleFromRgb(q[2], q[1], q[0], 255.0f, p);
    }
    case NRV_LAYOUT_RGB: {
        __global const uchar* q = frame + pixel * 3;
        return sampleFromRgb(q[0], q[1], q[2], 255.0f, p);
    }
    case NRV_LAYOUT_UYVY: return decodePacked422(frame, p, x, y, 0);
    case NRV_LAYOUT_YUYV: return decodePacked422(frame, p, x, y, 1);
    case NRV_LAYOUT_NV12: return decodeNv12(frame, p, x, y);
    case NRV_LAYOUT_V210: return decodeV210(frame, p, x, y);
    default: {
        const float3 rgb = unpackSignal10(((__global const uint*)frame)[pixel]);
        return sampleFromRgb(rgb.x, rgb.y, rgb.z, 255.0f, p);
    }
    }
}
