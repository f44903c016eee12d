#pragma once
// The reference still over the live picture and over the waveform panels, clipped to the
// reference's share of the split (see split_geometry.h).
class QPainter;

namespace nrv::ui {

struct ReferenceOverlayFrame;
struct WaveformReferenceFrame;

// The reference picture (or its false colour) at the view's width, over the live picture; in
// opacity mode at half opacity, so both show.
void paintReferencePicture(QPainter& painter, const ReferenceOverlayFrame& frame);

// The reference waveform over the live one, on black: opaque in vertical split, where it takes
// the live waveform's place on its side, at 30 % otherwise, where both show one over the other.
// A parade is split in each of its three component thirds.
void paintReferenceWaveform(QPainter& painter, const WaveformReferenceFrame& frame);

}  // namespace nrv::ui
