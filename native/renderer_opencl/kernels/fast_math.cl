/* exp2 and log2 by short series, for the per-pixel and per-bin work where the built-in
 * ones (library calls on CPU devices, tens of times slower) would dominate. Relative error
 * below 1e-5 over the ranges used here; exact at exp2(0) and log2(1). */

NRV_INLINE float8 fastLog2(float8 x)
{
    const int8 bits = as_int8(max(x, 1e-30f));
    const float8 exponent = convert_float8((bits >> 23) - 127);
    const float8 mantissa = as_float8((bits & 0x007fffff) | 0x3f800000); /* 1..2 */
    /* log2(m) = 2 / ln 2 * atanh(t), t = (m - 1) / (m + 1) in 0..1/3 */
    const float8 t = (mantissa - 1.0f) / (mantissa + 1.0f);
    const float8 t2 = t * t;
    const float8 atanh = t * (1.0f + t2 * (1.0f / 3.0f + t2 * (1.0f / 5.0f + t2 * (1.0f / 7.0f + t2 * (1.0f / 9.0f)))));
    return exponent + atanh * 2.8853900817779268f; /* 2 / ln 2 */
}

/* For x from -126 up; below that the result is 0. */
NRV_INLINE float8 fastExp2(float8 x)
{
    const float8 clamped = max(x, -126.0f);
    int8 whole = convert_int8(clamped);  /* towards zero; floor below, without a library call */
    whole += convert_float8(whole) > clamped; /* true is -1 */
    const float8 f = clamped - convert_float8(whole);
    const float8 fraction =
        1.0f + f * (0.6931471806f + f * (0.2402265070f + f * (0.0555041087f + f * (0.0096181291f + f * 0.0013333558f))));
    return select(as_float8(as_int8(fraction) + (whole << 23)), (float8)(0.0f), x < -126.0f);
}
