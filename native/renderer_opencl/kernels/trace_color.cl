/* Turning histogram counts into trace pixels. Empty bins stay fully transparent so the
 * reference scope can be laid over the live one; a trace's alpha is its brightness. */

/* Brightness of a bin holding `count` samples where `reference` samples would be a full
 * trace: 1 - exp(-4 c / n), at least 0.15 so a single sample stays visible. */
static inline float traceBrightness(float count, float reference)
{
    if (count < 1.0f) {
        return 0.0f;
    }
    return max(1.0f - exp(-4.0f * count / max(reference, 1e-6f)), 0.15f);
}

/* Straight-alpha RGBA whose colour over black shows `light` (each channel 0..1). */
static inline uchar4 traceBytes(float3 light)
{
    const float alpha = max(max(light.x, light.y), light.z);
    if (alpha <= 0.0f) {
        return (uchar4)(0, 0, 0, 0);
    }
    const float3 color = clamp(light / alpha, 0.0f, 1.0f) * 255.0f;
    return (uchar4)((uchar)codeOf(color.x), (uchar)codeOf(color.y), (uchar)codeOf(color.z),
                    (uchar)codeOf(alpha * 255.0f));
}

/* Colour scaled so its largest channel is 1; neutral white when it has none. */
static inline float3 fullBrightness(float3 rgb)
{
    const float3 positive = max(rgb, 0.0f);
    const float top = max(max(positive.x, positive.y), positive.z);
    return top > 0.0f ? positive / top : (float3)(1.0f, 1.0f, 1.0f);
}
