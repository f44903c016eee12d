/* The row pass and the waveform pass in one launch, for renders whose waveforms read the
 * frame itself (no LUT, so neither pass needs the other's results). One work-item a
 * compute unit first adds its share of the waveform tiles, then turns row-pass owner: the
 * rows, shared out chunk by chunk, fill in behind the tiles, so no core waits for the
 * slowest tile or for a second launch to start. Each work-item's tiles are its own from
 * the top row to the bottom one: one band of histograms, nothing to merge afterwards.
 * (Its tiles are neighbours: handed out one by one from a counter instead, the pass took
 * a sixth longer.) */

__kernel void renderFrame(FrameParams argument, NRV_ROW_PASS_ARGUMENTS,
                          __global const ushort8* columns, __global const int* folded,
                          __global uint* overlay, __global uint* parade) {
  const FrameParams params = argument; /* private: the compiler keeps it in registers */
  const int worker = get_global_id(0);
  const int workers = get_global_size(0);
  if (params.outputs & (NRV_OUT_OVERLAY_WAVEFORMS | NRV_OUT_PARADES)) {
    const int tiles = nrvTileCount(params.tileColumns);
    for (int tile = worker * tiles / workers; tile < (worker + 1) * tiles / workers; ++tile) {
      const TilePlan plan = planTile(tile, &params);
      clearTileHistograms(&plan, 0, &params, columns, overlay, parade);
      addTileRows(&plan, 0, 0, params.height, tile, &params, frame, lut, columns, folded, overlay,
                  parade);
    }
  }
  renderRowOwner(worker, &params, frame, lut, stopLumas, stopColors, picture, falseColor, lumaPlane,
                 signalPlane, squarePlanes, nextChunk, snapshot);
}
