/*
 * Keeps one heap-allocated observable per slot in an ordered map and answers lookups, changes and
 * watches through it. A slot has to be added before watch or publish can reach it; for an unknown
 * slot they change nothing and say so in their result.
 */
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {

// The pointer stays good while other slots come and go, but dangles once this slot is removed or
// the registry is cleared.
const core::Observable<TextureSlot>* TextureRegistry::find(int slot) const {
  const auto found = slots_.find(slot);
  return found == slots_.end() ? nullptr : found->second.get();
}

core::Subscription TextureRegistry::watch(int slot,
                                          std::function<void(const TextureSlot&)> listener) {
  const auto found = slots_.find(slot);
  if (found == slots_.end()) {
    return {};
  }
  return found->second->subscribe(std::move(listener));
}

std::vector<int> TextureRegistry::registeredSlots() const {
  std::vector<int> ids;
  ids.reserve(slots_.size());
  for (const auto& entry : slots_) {
    ids.push_back(entry.first);
  }
  return ids;
}

// try_emplace leaves an existing entry alone, so a second add keeps the old value and its watchers
// and drops the new holder.
bool TextureRegistry::add(int slot, TextureSlot initial) {
  return slots_
      .try_emplace(slot, std::make_unique<core::Observable<TextureSlot>>(std::move(initial)))
      .second;
}

bool TextureRegistry::publish(int slot, TextureSlot value) {
  const auto found = slots_.find(slot);
  if (found == slots_.end()) {
    return false;
  }
  found->second->set(std::move(value));
  return true;
}

}  // namespace nrv::imaging
