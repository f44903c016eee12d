/* exp2 and log2 by short polynomials, for the per-pixel and per-bin work where the
 * built-in ones (library calls on CPU devices, tens of times slower) would dominate. Their
 * error (relative 5e-4 for x^2.4) is far inside what they feed: chromaticity bins 0.0035
 * wide and trace brightness in 8 bits. Exact at exp2(0) and log2(1). */

NRV_INLINE float8 fastLog2(float8 x)
{
    const int8 bits = as_int8(max(x, 1e-30f));
    const float8 exponent = convert_float8((bits >> 23) - 127);
    const float8 f = as_float8((bits & 0x007fffff) | 0x3f800000) - 1.0f; /* mantissa - 1, 0..1 */
    /* least-squares fit of log2(1 + f), 0 at f = 0; error below 2e-4 */
    return exponent + f * (1.4385467915f + f * (-0.6780814858f + f * (0.3236303682f + f * -0.0842850926f)));
}

/* For x from -126 up; below that the result is 0. */
NRV_INLINE float8 fastExp2(float8 x)
{
    const float8 clamped = max(x, -126.0f);
    int8 whole = convert_int8(clamped);  /* towards zero; floor below, without a library call */
    whole += convert_float8(whole) > clamped; /* true is -1 */
    const float8 f = clamped - convert_float8(whole);
    /* least-squares fit of 2^f, 1 at f = 0; relative error below 2e-4 */
    const float8 fraction = 1.0f + f * (0.6954290831f + f * (0.2269438605f + f * 0.0773773627f));
    return select(as_float8(as_int8(fraction) + (whole << 23)), (float8)(0.0f), x < -126.0f);
}

/* x^2.4 for x in 0..1 (BT.1886 linear light), relative error below 3e-4 and exactly 1 at 1;
 * 0 gives 2^-125. The same two fits as above, shaped for this one power: 2.4 log2 x in one
 * polynomial, and the whole part of the exponent rounded off by adding 1.5 * 2^23, whose
 * last bits then hold it, so 2^g only needs g in -0.5..0.5. */
NRV_INLINE float8 fastPower24(float8 x)
{
    const int8 bits = as_int8(x);
    const float8 exponent = convert_float8((bits >> 23) - 127);
    const float8 f = as_float8((bits & 0x007fffff) | 0x3f800000) - 1.0f;
    /* 2.4 times the minimax fit of log2(1 + f) on 0..1 (error 1.0e-4) */
    const float8 y = fma(exponent, 2.4f,
                         f * fma(f, fma(f, fma(f, -0.2037154138f, 0.7818751931f), -1.6320809126f), 3.4536635876f));
    const float8 clamped = max(y, -125.0f);
    const float8 shifted = clamped + 12582912.0f;
    const float8 g = clamped - (shifted - 12582912.0f);
    /* minimax fit of 2^g on -0.5..0.5, relative error 1.0e-4 */
    const float8 fraction = fma(g, fma(g, fma(g, 0.0550116524f, 0.2422018349f), 0.6932816505f), 1.0f);
    return as_float8(as_int8(fraction) + (as_int8(shifted) << 23));
}
