// The sources the application can show, one at a time: a DeckLink device, a media type of a
// camera stream or an NDI sender. Each kind's service keeps its own list; what is selected is
// described here in a form common to all kinds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/observable/observable.h"
#include "input/decklink/decklink_device.h"
#include "input/ndi/ndi_source.h"

namespace nrv::input {

// Listed in the order the capture controls reach them.
enum class SourceKind { ndi, camera, deckLink };

// "NDI", "Camera", "DeckLink".
std::string_view sourceTypeText(SourceKind kind);

// How the source selector names a source of each kind when it opens it.
struct NdiSourceKey {
  std::int64_t position = 0;  // in the discovered list
  bool operator==(const NdiSourceKey&) const = default;
};

struct CameraSourceKey {
  std::int64_t deviceIndex = 0;
  std::int64_t streamIndex = 0;
  std::int64_t mediaTypeIndex = 0;
  bool operator==(const CameraSourceKey&) const = default;
};

struct DeckLinkSourceKey {
  std::int64_t persistentId = 0;
  bool operator==(const DeckLinkSourceKey&) const = default;
};

using SourceKey = std::variant<NdiSourceKey, CameraSourceKey, DeckLinkSourceKey>;

SourceKind kindOf(const SourceKey& key);
// "3", "CameraID(dev: 0, stream: 1, type: 2)", "1313013761".
std::string toText(const SourceKey& key);

// What the list entry of a selected source tells beyond its name: an NDI sender's address, a
// DeckLink device's record; nothing more for a camera.
using SourceDetails = std::variant<std::monostate, NdiSource, DeckLinkDevice>;

// The selected source: its key, its name, the text form of its list entry and its details.
struct SourceDescriptor {
  SourceKey key;
  std::string name;
  std::string text;  // "[DeckLinkDevice] DeckLinkDevice(name: ..., ...)"
  SourceDetails details;

  SourceKind kind() const { return kindOf(key); }
  bool operator==(const SourceDescriptor&) const = default;
};

using SelectedSource = std::optional<SourceDescriptor>;

}  // namespace nrv::input
