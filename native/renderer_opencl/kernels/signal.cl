/* The signal: decoded pixels after the instance's 3D LUT. Every output reads this one
 * value, so the picture, the scopes and the pixel read-back always agree. */

/* Round half up to a byte. Truncation after the clamp is floor: the value is not negative. */
NRV_INLINE int codeOf(float value) { return (int)clamp(value + 0.5f, 0.0f, 255.0f); }
NRV_INLINE int8 codesOf(float8 value) { return convert_int8(clamp(value + 0.5f, 0.0f, 255.0f)); }

/* Trilinear lookup in a LUT in .cube order (red fastest): `base` is the entry at the lower
 * corner of the cell, `f` the position inside it, `dg` and `db` the steps in green and blue. */
NRV_INLINE float4 lookUpLutCell(__global const float4* lut, int base, float4 f, int dg, int db) {
  const float4 c00 = mix(lut[base], lut[base + 1], f.x);
  const float4 c10 = mix(lut[base + dg], lut[base + dg + 1], f.x);
  const float4 c01 = mix(lut[base + db], lut[base + db + 1], f.x);
  const float4 c11 = mix(lut[base + dg + db], lut[base + dg + db + 1], f.x);
  return mix(mix(c00, c10, f.y), mix(c01, c11, f.y), f.z);
}

/* With a LUT on, the signal is the blend of the clamped input and the LUT's output, held
 * at 10 bits a channel: the precision of the signal plane the waveform pass reads. The
 * cells are found for all eight lanes at once; the lookups go lane by lane, named rather
 * than indexed, so the lanes stay in registers. */
NRV_INLINE void applyLut(Samples8* s, const FrameParams* p, __global const float4* lut) {
  const int n = p->lutSize;
  if (n < 2) {
    return;
  }
  const float8 r = clamp(s->r * (1.0f / 255.0f), 0.0f, 1.0f);
  const float8 g = clamp(s->g * (1.0f / 255.0f), 0.0f, 1.0f);
  const float8 b = clamp(s->b * (1.0f / 255.0f), 0.0f, 1.0f);
  const float cells = (float)(n - 1);
  const int8 lowR = min(convert_int8(r * cells), n - 2);
  const int8 lowG = min(convert_int8(g * cells), n - 2);
  const int8 lowB = min(convert_int8(b * cells), n - 2);
  const float8 fr = r * cells - convert_float8(lowR);
  const float8 fg = g * cells - convert_float8(lowG);
  const float8 fb = b * cells - convert_float8(lowB);
  const int8 base = (lowB * n + lowG) * n + lowR;
#define NRV_LUT_LANE(lane) \
  lookUpLutCell(lut, base.lane, (float4)(fr.lane, fg.lane, fb.lane, 0.0f), n, n* n)
  const float4 c0 = NRV_LUT_LANE(s0);
  const float4 c1 = NRV_LUT_LANE(s1);
  const float4 c2 = NRV_LUT_LANE(s2);
  const float4 c3 = NRV_LUT_LANE(s3);
  const float4 c4 = NRV_LUT_LANE(s4);
  const float4 c5 = NRV_LUT_LANE(s5);
  const float4 c6 = NRV_LUT_LANE(s6);
  const float4 c7 = NRV_LUT_LANE(s7);
#undef NRV_LUT_LANE
  const float8 lutR = (float8)(c0.x, c1.x, c2.x, c3.x, c4.x, c5.x, c6.x, c7.x);
  const float8 lutG = (float8)(c0.y, c1.y, c2.y, c3.y, c4.y, c5.y, c6.y, c7.y);
  const float8 lutB = (float8)(c0.z, c1.z, c2.z, c3.z, c4.z, c5.z, c6.z, c7.z);
  const float k = p->lutIntensity;
  const float hold = 255.0f / 1023.0f;
  s->r = convert_float8(convert_uint8(clamp(mix(r, lutR, k), 0.0f, 1.0f) * 1023.0f + 0.5f)) * hold;
  s->g = convert_float8(convert_uint8(clamp(mix(g, lutG, k), 0.0f, 1.0f) * 1023.0f + 0.5f)) * hold;
  s->b = convert_float8(convert_uint8(clamp(mix(b, lutB, k), 0.0f, 1.0f) * 1023.0f + 0.5f)) * hold;
  yccFromRgb(s, p);
}

NRV_INLINE Samples8 signalGroup(__global const uchar* frame, const FrameParams* p,
                                __global const float4* lut, int x, int y) {
  Samples8 s = decodeGroup(frame, p, x, y);
  applyLut(&s, p, lut);
  return s;
}

/* ---- Values derived from the signal ---- */

/* Luma of the shown picture, 0..1, for edge detection. */
NRV_INLINE float8 pictureLuma(const Samples8* s, const FrameParams* p) {
  const float8 luma = p->lumaRed * clamp(s->r, 0.0f, 255.0f) +
                      p->lumaGreen * clamp(s->g, 0.0f, 255.0f) +
                      p->lumaBlue * clamp(s->b, 0.0f, 255.0f);
  return clamp(luma * (1.0f / 255.0f), 0.0f, 1.0f);
}

/* Picture of a group as eight RGBA words, R in the low byte: stored little-endian (every
 * device the renderer accepts) they are the bytes R G B A. Zebra: 45-degree stripes, 4
 * pixels on and 4 off, fixed to the frame, the bytes halved toward black (rounding up)
 * where the luma reaches the threshold. */
NRV_INLINE uint8 pictureGroup(const Samples8* s, int x, int y, const FrameParams* p) {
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
 * none), searched lane by lane: for maps too long to go through stop by stop. */
NRV_INLINE int8 falseColorStops(float8 lumaCode, __global const float* startLumas, int count) {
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

NRV_INLINE uint8 packSignalGroup(const Samples8* s) {
  const float scale = 1023.0f / 255.0f;
  const uint8 r = convert_uint8(clamp(s->r * scale + 0.5f, 0.0f, 1023.0f));
  const uint8 g = convert_uint8(clamp(s->g * scale + 0.5f, 0.0f, 1023.0f));
  const uint8 b = convert_uint8(clamp(s->b * scale + 0.5f, 0.0f, 1023.0f));
  return r | (g << 10) | (b << 20);
}
