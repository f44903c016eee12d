#pragma once
// Feeds the picture view and the chromaticity view from the view options, the mask, the colour
// filter and the UI state, stores the split position the handle is dragged to, and publishes the
// picture's size (the preview size the mask is given in).
#include "ui/main/controllers/main_screen_context.h"

#include <QObject>

#include <vector>

namespace nrv::ui {

class ChromaticityView;
class PictureView;

class PictureController : public QObject {
  Q_OBJECT

 public:
  PictureController(const MainScreenContext& context, PictureView& picture,
                    QObject* parent = nullptr);

  // The chromaticity view of the square scope follows the same options (owned elsewhere).
  void follow(ChromaticityView& chromaticity);

 private:
  void showAll();
  void showPictureSize();

  const MainScreenContext context_;
  PictureView& picture_;
  std::vector<ChromaticityView*> chromaticityViews_;
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace nrv::ui
