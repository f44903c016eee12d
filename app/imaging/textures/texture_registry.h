#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/observable/observable.h"
#include "imaging/textures/texture_slot.h"

namespace nrv::imaging {

// The registered texture slots, each in an observable holder that the views showing it
// watch: the one table of slots, their texture ids and what they show. Filled at start-up, emptied
// at shutdown; the program owns it (outliving every view and every frame sender). UI thread only.
class TextureRegistry {
 public:
  // The holder of a registered slot, or nullptr.
  const core::Observable<TextureSlot>* find(int slot) const;
  // Calls listener with every later value of a registered slot, for as long as the
  // subscription lives; an inactive subscription when the slot is not registered.
  [[nodiscard]] core::Subscription watch(int slot,
                                         std::function<void(const TextureSlot&)> listener);
  bool contains(int slot) const { return slots_.contains(slot); }
  // Registered slots in ascending order.
  std::vector<int> registeredSlots() const;

  // Adds a slot; false when it is registered already. The texture channel adds and removes
  // the slots it makes textures for.
  bool add(int slot, TextureSlot initial);
  // Removes a slot; false when it is not registered.
  bool remove(int slot) { return slots_.erase(slot) > 0; }
  // Replaces a registered slot's value and notifies its watchers; false when not registered.
  bool publish(int slot, TextureSlot value);
  void clear() { slots_.clear(); }

 private:
  std::map<int, std::unique_ptr<core::Observable<TextureSlot>>> slots_;
};

}  // namespace nrv::imaging
