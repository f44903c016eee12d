#pragma once

#include <QWidget>

#include "core/observable/subscription.h"
#include "imaging/textures/texture_slot.h"

namespace nrv::imaging {

// Shows the image of one texture slot, stretched over the widget, and repaints whenever the
// slot changes. A slot that is not registered when the view is made shows nothing.
class TextureView : public QWidget {
 public:
  enum class Sampling { smooth, nearest };

  explicit TextureView(int slot, Sampling sampling = Sampling::smooth, QWidget* parent = nullptr);

  int slot() const { return slot_; }
  // What the view paints now.
  const TextureSlot& shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void display(const TextureSlot& slot);

  int slot_;
  Sampling sampling_;
  TextureSlot shown_;  // holds the image, and so its pixels, while it is shown
  core::Subscription subscription_;
};

}  // namespace nrv::imaging
