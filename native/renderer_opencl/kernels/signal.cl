/* The signal: decoded pixels after the instance's 3D LUT. Every output reads this one
 * value, so the picture, the scopes and the pixel read-back always agree. */

/* Round half up to a byte. Truncation after the clamp is floor: the value is not negative. */
NRV_INLINE int codeOf(float value) { return (int)clamp(value + 0.5f, 0.0f, 255.0f); }
NRV_INLINE int8 codesOf(float8 value) { return convert_int8(clamp(value + 0.5f, 0.0f, 255.0f)); }

/* a + (b - a) t as one fused multiply-add: `mix` is built from three instructions. */
NRV_INLINE float4 lerp4(float4 a, float4 b, float t) { return fma(b - a, (float4)(t), a); }
NRV_INLINE float8 lerp8(float8 a, float8 b, float t) { return fma(b - a, (float8)(t), a); }

/* Trilinear lookup in a LUT in .cube order (red fastest): `cell` points at the entry at the
 * lower corner of the cell, `f` is the position inside it, `dg` and `db` the steps in green
 * and blue. The two entries a red step apart are neighbours, loaded as one vector: green
 * and blue are interpolated for both at once, red last. */
NRV_INLINE float4 lookUpLutCell(__global const float4* cell, float4 f, int dg, int db) {
  __global const float* at = (__global const float*)cell;
  const float8 g0 = lerp8(vload8(0, at), vload8(0, at + 4 * dg), f.y);
  const float8 g1 = lerp8(vload8(0, at + 4 * db), vload8(0, at + 4 * (dg + db)), f.y);
  const float8 both = lerp8(g0, g1, f.z);
  return lerp4(both.lo, both.hi, f.x);
}

/* A 0..1 value clamped and rounded to 10 bits, in 8-bit units. The codes are not negative:
 * signed conversions, which the vector units have (unsigned ones take several steps). */
NRV_INLINE float8 heldAtTenBits(float8 value) {
  return convert_float8(convert_int8(clamp(value, 0.0f, 1.0f) * 1023.0f + 0.5f)) *
         (255.0f / 1023.0f);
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
  lookUpLutCell(lut + base.lane, (float4)(fr.lane, fg.lane, fb.lane, 0.0f), n, n * n)
  /* Lanes 0..3 in the low halves, 4..7 in the high ones: the shuffles below then turn the
   * eight (R, G, B, -) entries into the channels' vectors in a few instructions each. */
  const float8 p04 = (float8)(NRV_LUT_LANE(s0), NRV_LUT_LANE(s4));
  const float8 p15 = (float8)(NRV_LUT_LANE(s1), NRV_LUT_LANE(s5));
  const float8 p26 = (float8)(NRV_LUT_LANE(s2), NRV_LUT_LANE(s6));
  const float8 p37 = (float8)(NRV_LUT_LANE(s3), NRV_LUT_LANE(s7));
#undef NRV_LUT_LANE
  const uint8 low = (uint8)(0, 8, 1, 9, 4, 12, 5, 13);
  const uint8 high = (uint8)(2, 10, 3, 11, 6, 14, 7, 15);
  const uint8 first = (uint8)(0, 1, 8, 9, 4, 5, 12, 13);
  const uint8 second = (uint8)(2, 3, 10, 11, 6, 7, 14, 15);
  const float8 rg01 = shuffle2(p04, p15, low); /* R0 R1 G0 G1 | R4 R5 G4 G5 */
  const float8 rg23 = shuffle2(p26, p37, low);
  const float8 b01 = shuffle2(p04, p15, high); /* B0 B1 - - | B4 B5 - - */
  const float8 b23 = shuffle2(p26, p37, high);
  const float8 lutR = shuffle2(rg01, rg23, first);
  const float8 lutG = shuffle2(rg01, rg23, second);
  const float8 lutB = shuffle2(b01, b23, first);
  const float k = p->lutIntensity;
  s->r = heldAtTenBits(fma(lutR - r, k, r));
  s->g = heldAtTenBits(fma(lutG - g, k, g));
  s->b = heldAtTenBits(fma(lutB - b, k, b));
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
  /* signed conversions: the vector units have them, and the codes are not negative */
  const uint8 r = as_uint8(convert_int8(clamp(s->r * scale + 0.5f, 0.0f, 1023.0f)));
  const uint8 g = as_uint8(convert_int8(clamp(s->g * scale + 0.5f, 0.0f, 1023.0f)));
  const uint8 b = as_uint8(convert_int8(clamp(s->b * scale + 0.5f, 0.0f, 1023.0f)));
  return r | (g << 10) | (b << 20);
}
