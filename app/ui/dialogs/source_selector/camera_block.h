#pragma once
// A camera in the source selector: a header row with its name, and below it the list of its
// video modes, which opens and closes over 150 ms when the header is pressed. Each mode row opens
// the camera in that mode; modes in formats the capture cannot convert are greyed out.
#include "ui/dialogs/source_selector/source_choice.h"

#include "input/camera/camera_device.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace nrv::ui {

class ClipReveal;
class SourceRowButton;

inline constexpr int kCameraModeIndent_px = 32;
inline constexpr int kCameraModesReveal_ms = 150;

class CameraBlock : public QWidget {
  Q_OBJECT

 public:
  using ChoiceHandler = std::function<void(const SourceChoice&)>;

  // `position` is the camera's place in the camera service's list.
  CameraBlock(const input::CameraSource& camera, std::int64_t position, bool expanded,
              ChoiceHandler onChoice, QWidget* parent = nullptr);

  void setExpanded(bool expanded, bool animate = true);
  bool isExpanded() const;
  std::int64_t position() const { return position_; }
  SourceRowButton* header() const { return header_; }
  const std::vector<SourceRowButton*>& modeRows() const { return modeRows_; }
  ClipReveal* modes() const { return modes_; }

 signals:
  void headerPressed(std::int64_t position);

 private:
  std::int64_t position_;
  SourceRowButton* header_;
  ClipReveal* modes_;
  std::vector<SourceRowButton*> modeRows_;
};

}  // namespace nrv::ui
