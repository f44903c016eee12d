/* exp2 and log2 by short polynomials, for the per-pixel and per-bin work where the
 * built-in ones (library calls on CPU devices, tens of times slower) would dominate. Their
 * error is far inside what they feed: chromaticity bins 0.0035 wide and trace brightness
 * in 8 bits. Exact at exp2(0) and log2(1). */

NRV_INLINE float8 fastLog2(float8 x) {
  const int8 bits = as_int8(max(x, 1e-30f));
  const float8 exponent = convert_float8((bits >> 23) - 127);
  const float8 f = as_float8((bits & 0x007fffff) | 0x3f800000) - 1.0f; /* mantissa - 1, 0..1 */
  /* least-squares fit of log2(1 + f), 0 at f = 0; error below 2e-4 */
  return exponent +
         f * (1.4385467915f + f * (-0.6780814858f + f * (0.3236303682f + f * -0.0842850926f)));
}

/* For x from -126 up; below that the result is 0. */
NRV_INLINE float8 fastExp2(float8 x) {
  const float8 clamped = max(x, -126.0f);
  int8 whole = convert_int8(clamped);       /* towards zero; floor below, without a library call */
  whole += convert_float8(whole) > clamped; /* true is -1 */
  const float8 f = clamped - convert_float8(whole);
  /* least-squares fit of 2^f, 1 at f = 0; relative error below 2e-4 */
  const float8 fraction = 1.0f + f * (0.6954290831f + f * (0.2269438605f + f * 0.0773773627f));
  return select(as_float8(as_int8(fraction) + (whole << 23)), (float8)(0.0f), x < -126.0f);
}

/* x^2.4 for x in 0..1 to within 4.4e-5 (of 1), exactly 0 at 0: a least-squares-minimax
 * polynomial, for values that only count relative to each other's largest (which is 1).
 * Just above 0 it dips below 0 by at most 2.3e-5, far too little to move a point. */
NRV_INLINE float8 ratioPower24(float8 x) {
  const float8 inner = fma(
      x,
      fma(x, fma(x, fma(x, fma(x, -0.2041896587f, 0.7350955882f), -1.1341943538f), 1.2712053481f),
          0.3372620354f),
      -0.0052224827f);
  return x * inner;
}
