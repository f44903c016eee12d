#pragma once
// The colour picker on the main screen: puts the markers layer over the picture, the marker
// painters on the waveforms, the vectorscope and the false-colour legend, and the help into its
// side panel; turns the picture's keys and pointer into marker changes.
#include "ui/main/controllers/main_screen_context.h"
#include "ui/scopes/markers/marker_placement.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace nrv::ui {

class ColorPickerHelp;
class FalseColourLegend;
class PictureMarkersLayer;
class PictureView;
class ScopesController;
class WorkingLayout;

class ColorPickerController : public QObject {
  Q_OBJECT

 public:
  // A marker is read through the context's reader where it is placed; the capture worker's
  // samples of each frame replace a live marker's colour from then on.
  ColorPickerController(const MainScreenContext& context, WorkingLayout& layout,
                        PictureView& picture, ScopesController& scopes);
  ~ColorPickerController() override;

  // Where markers are read from when they are placed (the renderer service by default).
  void setPixelReader(MarkerPixelReader readPixel) { readPixel_ = std::move(readPixel); }

  PictureMarkersLayer* markersLayer() const;
  ColorPickerHelp* help() const;

 private:
  void showMarkers();
  void placeAt(core::PointF relative);
  QSize textureSize(int slot) const;

  const MainScreenContext context_;
  MarkerPixelReader readPixel_;
  QPointer<PictureMarkersLayer> layer_;
  QPointer<ColorPickerHelp> help_;
  QPointer<FalseColourLegend> legend_;
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace nrv::ui
