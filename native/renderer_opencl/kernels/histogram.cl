/* Clearing for the passes that own their histograms outright (one work-item a slice), so
 * plain additions are safe. */

NRV_INLINE void zeroHistograms(__global uint* histograms, int count) {
  for (int i = 0; i < count; ++i) {
    histograms[i] = 0;
  }
}
