/* Histogram updates shared by the passes that own their histograms outright (one
 * work-item a slice), so plain additions are safe. */

NRV_INLINE void zeroHistograms(__global uint* histograms, int count)
{
    for (int i = 0; i < count; ++i) {
        histograms[i] = 0;
    }
}

/* Adds one to bins[bin] for the lanes first..end-1 of a group, skipping bins below 0. A
 * group that falls in one bin (flat picture areas) makes one addition instead of a chain
 * of eight that each wait for the one before; otherwise the additions go without
 * data-dependent branches, which would mispredict on every change of bin. */
NRV_INLINE void addBins(__global uint* bins, int8 bin, int first, int end)
{
    if (first == 0 && end == 8 && all(bin == (int8)(bin.s0))) {
        if (bin.s0 >= 0) {
            bins[bin.s0] += 8;
        }
        return;
    }
    int at[8];
    vstore8(bin, 0, at);
    for (int lane = first; lane < end; ++lane) {
        if (at[lane] >= 0) {
            bins[at[lane]] += 1;
        }
    }
}

/* The same for values that neighbouring pixels share in pairs (the chroma of 4:2:2 and
 * 4:2:0 frames): a pair in one bin is one addition of two, so the two do not wait on each
 * other. The test per pair goes the same way nearly always, so it costs little. */
NRV_INLINE void addPairedBins(__global uint* bins, int8 bin, int first, int end)
{
    if (first != 0 || end != 8) {
        addBins(bins, bin, first, end);
        return;
    }
    int at[8];
    vstore8(bin, 0, at);
    for (int lane = 0; lane < 8; lane += 2) {
        if (at[lane] == at[lane + 1]) {
            if (at[lane] >= 0) {
                bins[at[lane]] += 2;
            }
        } else {
            if (at[lane] >= 0) {
                bins[at[lane]] += 1;
            }
            if (at[lane + 1] >= 0) {
                bins[at[lane + 1]] += 1;
            }
        }
    }
}
