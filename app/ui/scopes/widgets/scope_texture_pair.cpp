/*
 * Watches a live and a reference texture slot and paints their current textures on top of each
 * other. show() must name the slots first; until then both watches stand on kNoTextureSlot, so the
 * pointers are never null.
 */
#include "ui/scopes/widgets/scope_texture_pair.h"

namespace nrv::ui {

ScopeTexturePair::ScopeTexturePair(imaging::TextureRegistry& registry,
                                   std::function<void()> onChange)
    : registry_(registry),
      onChange_(std::move(onChange)),
      live_(std::make_unique<TextureSlotWatch>(registry_, kNoTextureSlot, onChange_)),
      reference_(std::make_unique<TextureSlotWatch>(registry_, kNoTextureSlot, onChange_)) {}

ScopeTexturePair::~ScopeTexturePair() = default;

void ScopeTexturePair::show(ScopeTextureSlots textureSlots, bool following) {
  // A watch is built for one slot, so new slots need new watches.
  if (textureSlots != slots_) {
    slots_ = textureSlots;
    live_ = std::make_unique<TextureSlotWatch>(registry_, textureSlots.live, onChange_);
    reference_ = std::make_unique<TextureSlotWatch>(registry_, textureSlots.reference, onChange_);
  }
  // A slot not registered when the textures came up is looked up again on the next call.
  if (following == live_->isAttached() && following == reference_->isAttached()) {
    return;
  }
  // Reached when either watch differs from the wanted state, so one missing texture makes both be
  // asked again.
  live_->followRegistration(following);
  reference_->followRegistration(following);
}

int ScopeTexturePair::liveSlotShown() const {
  return live_->isAttached() ? live_->slot() : kNoTextureSlot;
}

void ScopeTexturePair::paint(QPainter& painter, const QRectF& target, bool withReference) const {
  // The live texture goes first, so the reference lies over it.
  paintTexture(painter, target, live_->current(), TextureFilter::nearest);
  if (withReference) {
    paintTexture(painter, target, reference_->current(), TextureFilter::nearest);
  }
}

}  // namespace nrv::ui
