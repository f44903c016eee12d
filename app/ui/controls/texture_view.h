#pragma once
// A texture place: shows one slot's image at the slot's width x height, scaled into the view,
// and repaints on every new frame. Until the textures are registered it is an empty box.
#include "ui/controls/texture_slot_watch.h"

#include <QWidget>

namespace nrv::ui {

class TextureView : public QWidget {
  Q_OBJECT

 public:
  TextureView(imaging::TextureRegistry& registry, int slot, TextureFilter filter,
              QWidget* parent = nullptr);

  // Follows the slot while set; an empty box otherwise.
  void setTexturesInitialized(bool initialized);
  const imaging::TextureSlot& slotValue() const { return watch_.current(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TextureSlotWatch watch_;
  TextureFilter filter_;
};

}  // namespace nrv::ui
