#pragma once
// What the source selector needs of the input side: the lists of sources, their refreshing, and
// opening a source. Main thread only; every callback runs on the main thread.
#include "ui/dialogs/source_selector/source_choice.h"
#include "ui/dialogs/source_selector/source_lists.h"

#include "core/observable/subscription.h"

#include <functional>

namespace nrv::ui {

class SourceServices {
 public:
  virtual ~SourceServices() = default;

  // Copies of the lists as the services hold them now.
  virtual SourceLists lists() const = 0;
  // A search for NDI senders runs (started by anyone).
  virtual bool isNdiSearching() const = 0;
  // `onChange` runs after any of the lists has changed.
  [[nodiscard]] virtual core::Subscription watchLists(std::function<void()> onChange) = 0;

  // Lists the cameras again; `done` runs when that has finished, also after a failure (logged).
  virtual void enumerateCameraDevices(std::function<void()> done) = 0;
  // Starts a search for NDI senders unless one runs. `onChange` runs after each new list;
  // `onEnd` once the search has ended, or at once when none was started.
  virtual void enumerateNdiSources(std::function<void()> onChange, std::function<void()> onEnd) = 0;
  virtual void enumerateDeckLinkSources() = 0;

  // Opens the chosen source (which first stops the running one), or stops all sources. Does not
  // wait; a choice whose source has gone from its list is logged and opens nothing.
  virtual void openSource(const SourceChoice& choice) = 0;
};

}  // namespace nrv::ui
