#pragma once
// The live and the reference texture of the scope kind a view shows, followed only while the
// texture textureSlots are registered (before that, and after shutdown, both are empty).
#include "ui/controls/texture_slot_watch.h"
#include "ui/scopes/model/scope_kinds.h"

#include <functional>
#include <memory>

namespace nrv::ui {

class ScopeTexturePair {
 public:
  ScopeTexturePair(imaging::TextureRegistry& registry, std::function<void()> onChange);
  ~ScopeTexturePair();

  // Switches to these textureSlots and follows them when `following`.
  void show(ScopeTextureSlots textureSlots, bool following);

  const imaging::TextureSlot& live() const { return live_->current(); }
  const imaging::TextureSlot& reference() const { return reference_->current(); }
  // The live slot followed now, or kNoTextureSlot.
  int liveSlotShown() const;

  // The live texture into `target`, and the reference one over it when asked for.
  void paint(QPainter& painter, const QRectF& target, bool withReference) const;

 private:
  imaging::TextureRegistry& registry_;
  std::function<void()> onChange_;
  ScopeTextureSlots slots_;
  std::unique_ptr<TextureSlotWatch> live_;
  std::unique_ptr<TextureSlotWatch> reference_;
};

}  // namespace nrv::ui
