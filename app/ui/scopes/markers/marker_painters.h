#pragma once
// Where the colour-picker markers show: a cross on the picture at each marker, and on the
// waveforms, the false-colour legend and the vectorscope at the values the marker sampled.
// Each painter works in the coordinates of the layer it is drawn on.
#include "ui/scopes/model/scope_panel_models.h"

#include "core/state/color_picker_data.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

namespace nrv::ui {

// The marker's size on a picture area `height` high: 25 at 1080.
double pictureMarkerSize(double height);

// Over the picture area (`area` in its own pixels): a dark rounded square with a cross in the
// marker's colour at each marker. Drawn whenever the layer shows.
void paintPictureMarkers(QPainter& painter, QSizeF area, const core::ColorPickerData& data);

// On a waveform panel's canvas (600 x 276): a line at each sampled value across the kind's
// span, with a tick at the marker's column. Nothing while the picker is hidden.
void paintWaveformMarkers(QPainter& painter, const WaveformPanelModel& model);

// Where a value lies on the waveform canvas, on the row the renderer plots it in: code values 0
// to 255; for the black level 0 to 15 % of the range over the whole height; a colour difference
// of the YUV parade (codes 16 to 240) on the rows of luma's 16 to 235.
double waveformMarkerY(core::ScopeTypes kind, double value, bool colourDifference = false);

// On the false-colour legend (`legend` in its own pixels): a line at each marker's luma level,
// from a third of the width to the right edge. (The legend draws it only while the picker shows.)
void paintLegendMarkers(QPainter& painter, QSizeF legend, const core::ColorPickerData& data);

// On the vectorscope's 256 x 256 scope image: a cross on the bin the renderer plots the
// marker's colour difference in. Nothing while the picker is hidden.
void paintVectorscopeMarkers(QPainter& painter, const SquareScopeModel& model);

// The centre of that bin on the 256 x 256 image (the panel shows the texture half a bin left
// and down, so that each bin's centre is its U and 256 - V).
QPointF vectorscopeMarkerPoint(const core::PixelColor& color);

}  // namespace nrv::ui
