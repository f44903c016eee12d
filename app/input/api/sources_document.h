// The document GET "/sources" answers: every NDI sender, camera and DeckLink device the
// application lists, each named by its position in its list.
#pragma once

#include <string>
#include <vector>

#include "input/camera/camera_device.h"
#include "input/decklink/decklink_device.h"
#include "input/ndi/ndi_source.h"

namespace nrv::input {

// The three source lists as they stand at one moment (copies: a later search or enumeration
// does not change a document already being built).
struct SourceLists {
  std::vector<NdiSource> ndi;
  std::vector<CameraSource> cameras;
  std::vector<DeckLinkSource> deckLink;

  bool operator==(const SourceLists&) const = default;
};

// Compact JSON, keys in the order "ndi", "camera", "decklink". A camera's "streams" list is
// flat: one entry per media type of every stream.
std::string buildSourcesJson(const SourceLists& lists);

}  // namespace nrv::input
