/* Passes over the picture after the first: focus peaking, the snapshot the pixel
 * read-back uses, and the read-back itself. */

/* Row y's luma (edges repeated) at columns x-1 .. x+8, as the left neighbours, the
 * pixels and the right neighbours of the group x .. x+7. */
NRV_INLINE void lumaRow(__global const ushort* plane, const FrameParams* p, int x, int y,
                        float8* left, float8* centre, float8* right) {
  const int row = clamp(y, 0, p->height - 1) * p->width;
  float8 l;
  float8 c;
  float8 r;
  if (x >= 1 && x + 9 <= p->width) {
    const ushort8 a = *(__global const nrv_bytes_ushort8*)(plane + row + x - 1);
    const float2 b = convert_float2(vload2(0, plane + row + x + 7));
    l = convert_float8(a);
    c = (float8)(l.s1234, l.s567, b.s0);
    r = (float8)(l.s2345, l.s67, b.s0, b.s1);
  } else {
    float v[10];
    for (int i = 0; i < 10; ++i) {
      v[i] = (float)plane[row + clamp(x - 1 + i, 0, p->width - 1)];
    }
    l = vload8(0, v);
    c = vload8(0, v + 1);
    r = vload8(0, v + 2);
  }
  *left = l * (1.0f / 65535.0f);
  *centre = c * (1.0f / 65535.0f);
  *right = r * (1.0f / 65535.0f);
}

/* Edge strength 0..1 on the picture's luma of pixels x .. x+7, edges of the frame repeated. */
NRV_INLINE float8 edgeStrength(__global const ushort* plane, const FrameParams* p, int x, int y) {
  float8 topLeft, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight;
  lumaRow(plane, p, x, y - 1, &topLeft, &top, &topRight);
  lumaRow(plane, p, x, y, &left, &centre, &right);
  lumaRow(plane, p, x, y + 1, &bottomLeft, &bottom, &bottomRight);
  if (p->peakingMethod == NRV_EDGE_LAPLACIAN) {
    const float8 around = top + bottom + left + right;
    return fabs(4.0f * centre - around) * 0.25f;
  }
  const float8 gx = (topRight + 2.0f * right + bottomRight) - (topLeft + 2.0f * left + bottomLeft);
  const float8 gy = (bottomLeft + 2.0f * bottom + bottomRight) - (topLeft + 2.0f * top + topRight);
  return sqrt(gx * gx + gy * gy) * 0.25f;
}

/* Marks edges in the picture, eight pixels a work-item: strength x gain at or above the
 * threshold (and some edge at all, so a flat frame stays clean at threshold 0) mixes the
 * pixel toward the peaking colour by its alpha. Runs after zebra, so it draws over the
 * stripes. */
__kernel void applyPeaking(FrameParams params, __global const ushort* lumaPlane,
                           __global uchar* picture) {
  const FrameParams* p = &params;
  const int x = get_global_id(0) * 8;
  const int y = get_global_id(1);
  if (x >= p->width || y >= p->height) {
    return;
  }
  const int end = min(8, p->width - x);
  const float8 marked = edgeStrength(lumaPlane, p, x, y) * p->peakingGain;
  const int8 lane = (int8)(0, 1, 2, 3, 4, 5, 6, 7);
  const int8 on = (marked > 0.0f) & (marked >= p->peakingThreshold) & (lane < end);
  if (!any(on)) {
    return;
  }
  __global uchar* const shown = picture + (y * p->width + x) * 4;
  uint lanes[8];
  for (int i = 0; i < 8; ++i) {
    lanes[i] = i < end ? *(__global const nrv_bytes_uint*)(shown + i * 4) : 0u;
  }
  const uint8 words = vload8(0, lanes);
  const float8 red = mix(convert_float8(words & 0xffu), (float8)(p->peakingRed), p->peakingMix);
  const float8 green =
      mix(convert_float8((words >> 8) & 0xffu), (float8)(p->peakingGreen), p->peakingMix);
  const float8 blue =
      mix(convert_float8((words >> 16) & 0xffu), (float8)(p->peakingBlue), p->peakingMix);
  const uint8 drawn = as_uint8(codesOf(red) | (codesOf(green) << 8) | (codesOf(blue) << 16)) |
                      (words & 0xff000000u);
  storePixelLanes(shown, select(words, drawn, as_uint8(on)), 0, end);
}

/* Copies the frame bytes the read-back will decode later, 16 bytes a work-item: for renders
 * whose row pass does not visit every row. */
__kernel void copyFrame(__global const uchar* frame, int byteCount, __global uchar* snapshot) {
  const int start = get_global_id(0) * 16;
  if (start < byteCount) {
    copyFrameBytes(frame, snapshot, start, min(start + 16, byteCount));
  }
}

/* One pixel of the last frame as the scopes saw it: picture RGBA before zebra and
 * peaking, then 8-bit Y, Cb, Cr. */
__kernel void readPixel(__global const uchar* snapshot, FrameParams params,
                        __global const float4* lut, int x, int y, __global uchar* result) {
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
