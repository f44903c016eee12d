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

/* x^2.4 for x in 0..1 (BT.1886 linear light), relative error below 1e-4 and exactly 1 at 1;
 * 0 gives about 2^-125. x = m 2^e with m in 1..2: x^2.4 = m^2.4 2^(2.4 e), and the two
 * factors are worked out side by side (short dependency chains, which is what this costs on
 * a CPU): m^2.4 by a cubic, 2^(2.4 e) as 2^n 2^g with n the nearest whole number (adding
 * 1.5 * 2^23 leaves it in the last bits) and g one of -0.4, -0.2, 0, 0.2, 0.4. */
NRV_INLINE float8 fastPower24(float8 x)
{
    const int8 bits = as_int8(x);
    const float8 t = as_float8((bits & 0x007fffff) | 0x3f800000) - 1.0f; /* m - 1 */
    /* minimax fit of (1 + t)^2.4 on 0..1, relative error 6.8e-5 */
    const float8 mantissaPower = fma(t * t, fma(t, 0.1821670979f, 1.6984779835f), fma(t, 2.3977546692f, 1.0f));
    const float8 y = convert_float8(max((bits >> 23) - 127, -52)) * 2.4f; /* 2.4 e */
    const float8 shifted = y + 12582912.0f;
    const float8 g = y - (shifted - 12582912.0f);
    const float8 g2 = g * g;
    /* 2^g through its five values exactly */
    const float8 fraction =
        fma(g2, fma(g2, 0.0096489806f, fma(g, 0.0557712913f, 0.2402255237f)), fma(g, 0.6931385994f, 1.0f));
    return mantissaPower * as_float8(as_int8(fraction) + (as_int8(shifted) << 23));
}
