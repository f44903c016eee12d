/* Thumbnails and same-size exports: the plain picture (no LUT or overlays), each
 * destination pixel the average of the source pixels it covers. Outside `content` (the
 * source fitted centred when the aspect ratios differ) the image is opaque black. */

__kernel void renderThumbnail(__global const uchar* source, FrameParams params, int4 content,
                              int destinationWidth, int destinationHeight, __global uchar* destination)
{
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
    float4 sum = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Sample s = decodePixel(source, p, x, y);
            sum += (float4)(clamp(s.rgb, 0.0f, 255.0f), s.alpha);
        }
    }
    const float4 mean = sum / (float)((x1 - x0) * (y1 - y0));
    vstore4(pictureBytes(mean.xyz, mean.w), pixel, destination);
}
