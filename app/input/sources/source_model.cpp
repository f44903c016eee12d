/*
 * Finds the kind of a source key from the type its variant holds, and writes kinds and keys as
 * text.
 */
#include "input/sources/source_model.h"

namespace nrv::input {

std::string_view sourceTypeText(SourceKind kind) {
  switch (kind) {
    case SourceKind::ndi:
      return "NDI";
    case SourceKind::camera:
      return "Camera";
    case SourceKind::deckLink:
      return "DeckLink";
  }
  // Reached only by a value outside the enumerators; having no default label lets a compiler warn
  // when a new kind lacks a case.
  return "?";
}

SourceKind kindOf(const SourceKey& key) {
  struct Kind {
    SourceKind operator()(const NdiSourceKey&) const { return SourceKind::ndi; }
    SourceKind operator()(const CameraSourceKey&) const { return SourceKind::camera; }
    SourceKind operator()(const DeckLinkSourceKey&) const { return SourceKind::deckLink; }
  };
  // std::visit needs a call operator for every key type, so a type added to SourceKey does not
  // compile until it is given a kind here.
  return std::visit(Kind{}, key);
}

std::string toText(const SourceKey& key) {
  struct Text {
    std::string operator()(const NdiSourceKey& k) const { return std::to_string(k.position); }
    std::string operator()(const CameraSourceKey& k) const {
      return "CameraID(dev: " + std::to_string(k.deviceIndex) +
             ", stream: " + std::to_string(k.streamIndex) +
             ", type: " + std::to_string(k.mediaTypeIndex) + ")";
    }
    std::string operator()(const DeckLinkSourceKey& k) const {
      return std::to_string(k.persistentId);
    }
  };
  return std::visit(Text{}, key);
}

}  // namespace nrv::input
