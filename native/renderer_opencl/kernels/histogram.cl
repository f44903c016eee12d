/* Histogram updates shared by the passes that own their histograms outright (one
 * work-item a slice), so plain additions are safe. */

static inline void zeroHistograms(__global uint* histograms, int count)
{
    for (int i = 0; i < count; ++i) {
        histograms[i] = 0;
    }
}

/* Adds one to bins[bin] for the lanes first..end-1 of a group, skipping bins below 0.
 * Neighbouring lanes in one bin (smooth picture areas) are added as one run: a chain of
 * single additions to one bin would each wait for the one before. */
static inline void addBins(__global uint* bins, int8 bin, int first, int end)
{
    int at[8];
    vstore8(bin, 0, at);
    int lane = first;
    while (lane < end) {
        const int target = at[lane];
        int run = 1;
        while (lane + run < end && at[lane + run] == target) {
            ++run;
        }
        if (target >= 0) {
            bins[target] += run;
        }
        lane += run;
    }
}
