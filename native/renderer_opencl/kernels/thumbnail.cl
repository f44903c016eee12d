/* Thumbnails and same-size exports: the plain picture (no LUT or overlays), each
 * destination pixel the average of the source pixels it covers. Outside `content` (the
 * source fitted centred when the aspect ratios differ) the image is opaque black. */

NRV_INLINE float sumLanes(float8 v) {
  const float4 halves = v.lo + v.hi;
  return (halves.x + halves.y) + (halves.z + halves.w);
}

__kernel void renderThumbnail(__global const uchar* source, FrameParams params, int4 content,
                              int destinationWidth, int destinationHeight,
                              __global uchar* destination) {
  const FrameParams* p = &params;
  const int dx = get_global_id(0);
  const int dy = get_global_id(1);
  if (dx >= destinationWidth || dy >= destinationHeight) {
    return;
  }
  const int u = dx - content.x;
  const int v = dy - content.y;
  const int pixel = dy * destinationWidth + dx;
  if (u < 0 || v < 0 || u >= content.z || v >= content.w) {
    vstore4((uchar4)(0, 0, 0, 255), pixel, destination);
    return;
  }
  const int x0 = u * p->width / content.z;
  const int x1 = max(x0 + 1, (u + 1) * p->width / content.z);
  const int y0 = v * p->height / content.w;
  const int y1 = max(y0 + 1, (v + 1) * p->height / content.w);
  float8 r = (float8)(0.0f);
  float8 g = (float8)(0.0f);
  float8 b = (float8)(0.0f);
  float8 a = (float8)(0.0f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0 & ~7; x < x1; x += 8) {
      const Samples8 s = decodeGroup(source, p, x, y);
      const int8 lanes = (int8)(x) + (int8)(0, 1, 2, 3, 4, 5, 6, 7);
      const int8 inside = (lanes >= x0) & (lanes < x1);
      r += select((float8)(0.0f), clamp(s.r, 0.0f, 255.0f), inside);
      g += select((float8)(0.0f), clamp(s.g, 0.0f, 255.0f), inside);
      b += select((float8)(0.0f), clamp(s.b, 0.0f, 255.0f), inside);
      a += select((float8)(0.0f), s.alpha, inside);
    }
  }
  const float count = (float)((x1 - x0) * (y1 - y0));
  const float4 mean = (float4)(sumLanes(r), sumLanes(g), sumLanes(b), sumLanes(a)) / count;
  vstore4((uchar4)((uchar)codeOf(mean.x), (uchar)codeOf(mean.y), (uchar)codeOf(mean.z),
                   (uchar)codeOf(mean.w)),
          pixel, destination);
}
