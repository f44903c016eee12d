/* Passes over the picture after the first: focus peaking, the snapshot the pixel
 * read-back uses, and the read-back itself. */

NRV_INLINE float lumaAt(__global const ushort* plane, const FrameParams* p, int x, int y)
{
    const int cx = clamp(x, 0, p->width - 1);
    const int cy = clamp(y, 0, p->height - 1);
    return (float)plane[cy * p->width + cx] * (1.0f / 65535.0f);
}

/* Edge strength 0..1 on the picture's luma, edges of the frame repeated. */
NRV_INLINE float edgeStrength(__global const ushort* plane, const FrameParams* p, int x, int y)
{
    if (p->peakingMethod == NRV_EDGE_LAPLACIAN) {
        const float centre = lumaAt(plane, p, x, y);
        const float around = lumaAt(plane, p, x, y - 1) + lumaAt(plane, p, x, y + 1) +
                             lumaAt(plane, p, x - 1, y) + lumaAt(plane, p, x + 1, y);
        return fabs(4.0f * centre - around) * 0.25f;
    }
    const float topLeft = lumaAt(plane, p, x - 1, y - 1);
    const float top = lumaAt(plane, p, x, y - 1);
    const float topRight = lumaAt(plane, p, x + 1, y - 1);
    const float left = lumaAt(plane, p, x - 1, y);
    const float right = lumaAt(plane, p, x + 1, y);
    const float bottomLeft = lumaAt(plane, p, x - 1, y + 1);
    const float bottom = lumaAt(plane, p, x, y + 1);
    const float bottomRight = lumaAt(plane, p, x + 1, y + 1);
    const float gx = (topRight + 2.0f * right + bottomRight) - (topLeft + 2.0f * left + bottomLeft);
    const float gy = (bottomLeft + 2.0f * bottom + bottomRight) - (topLeft + 2.0f * top + topRight);
    return sqrt(gx * gx + gy * gy) * 0.25f;
}

/* Marks edges in the picture: strength x gain at or above the threshold (and some edge at
 * all, so a flat frame stays clean at threshold 0) mixes the pixel toward the peaking
 * colour by its alpha. Runs after zebra, so it draws over the stripes. */
__kernel void applyPeaking(FrameParams params, __global const ushort* lumaPlane, __global uchar* picture)
{
    const FrameParams* p = &params;
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= p->width || y >= p->height) {
        return;
    }
    const float marked = edgeStrength(lumaPlane, p, x, y) * p->peakingGain;
    if (marked <= 0.0f || marked < p->peakingThreshold) {
        return;
    }
    const int pixel = y * p->width + x;
    const uchar4 shown = vload4(pixel, picture);
    const float3 color = mix(convert_float3(shown.xyz),
                             (float3)(p->peakingRed, p->peakingGreen, p->peakingBlue), p->peakingMix);
    vstore4((uchar4)((uchar)codeOf(color.x), (uchar)codeOf(color.y), (uchar)codeOf(color.z), shown.w), pixel,
            picture);
}

/* Copies the frame bytes the read-back will decode later; 16 bytes a work-item. */
__kernel void copyFrame(__global const uchar* frame, int byteCount, __global uchar* snapshot)
{
    const int start = get_global_id(0) * 16;
    if (start + 16 <= byteCount) {
        storeWords4(snapshot + start, loadWords4(frame + start));
        return;
    }
    for (int i = start; i < byteCount; ++i) {
        snapshot[i] = frame[i];
    }
}

/* One pixel of the last frame as the scopes saw it: picture RGBA before zebra and
 * peaking, then 8-bit Y, Cb, Cr. */
__kernel void readPixel(__global const uchar* snapshot, FrameParams params, __global const float4* lut, int x,
                        int y, __global uchar* result)
{
    const FrameParams* p = &params;
    if (get_global_id(0) != 0) {
        return;
    }
    const Samples8 s = signalGroup(snapshot, p, lut, x & ~7, y);
    const int lane = x & 7;
    result[0] = (uchar)codeOf(lane8(s.r, lane));
    result[1] = (uchar)codeOf(lane8(s.g, lane));
    result[2] = (uchar)codeOf(lane8(s.b, lane));
    result[3] = (uchar)codeOf(lane8(s.alpha, lane));
    result[4] = (uchar)codeOf(lane8(s.y, lane));
    result[5] = (uchar)codeOf(lane8(s.cb, lane));
    result[6] = (uchar)codeOf(lane8(s.cr, lane));
}
