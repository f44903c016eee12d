/* Turning histogram counts into trace pixels, eight bins at a time. Empty bins stay fully
 * transparent so the reference scope can be laid over the live one; a trace's alpha is
 * its brightness. */

/* Brightness of bins holding `count` samples where `reference` samples would be a full
 * trace: 1 - exp(-4 c / n), at least 0.15 so a single sample stays visible. */
NRV_INLINE float8 traceBrightness(float8 count, float reference) {
  const float8 b = 1.0f - fastExp2(count * (-4.0f * 1.4426950408889634f / max(reference, 1e-6f)));
  return select(max(b, 0.15f), (float8)(0.0f), count < 1.0f);
}

/* Straight-alpha RGBA words (R in the low byte) whose colour over black shows the light
 * (each channel 0..1). */
NRV_INLINE uint8 traceWords(float8 red, float8 green, float8 blue) {
  const float8 alpha = max(max(red, green), blue);
  const float8 scale = 255.0f / max(alpha, 1e-12f);
  const uint8 r = convert_uint8(codesOf(red * scale));
  const uint8 g = convert_uint8(codesOf(green * scale));
  const uint8 b = convert_uint8(codesOf(blue * scale));
  const uint8 a = convert_uint8(codesOf(alpha * 255.0f));
  return select(r | (g << 8) | (b << 16) | (a << 24), (uint8)(0), alpha <= 0.0f);
}

/* Colours scaled so their largest channel is 1; neutral white where they have none. */
NRV_INLINE void fullBrightness(float8* red, float8* green, float8* blue) {
  const float8 r = max(*red, 0.0f);
  const float8 g = max(*green, 0.0f);
  const float8 b = max(*blue, 0.0f);
  const float8 top = max(max(r, g), b);
  const int8 none = top <= 0.0f;
  const float8 inverse = 1.0f / max(top, 1e-12f);
  *red = select(r * inverse, (float8)(1.0f), none);
  *green = select(g * inverse, (float8)(1.0f), none);
  *blue = select(b * inverse, (float8)(1.0f), none);
}

/* Index in `kinds` of the n-th kind the render wants, or -1: the colouring kernels paint all
 * wanted images of their family in one launch, one image per value of the third index. */
NRV_INLINE int nthWanted(int outputs, const int* kinds, int count, int n) {
  for (int i = 0; i < count; ++i) {
    if ((outputs & kinds[i]) && n-- == 0) {
      return i;
    }
  }
  return -1;
}
