// The small reader of the XML metadata that an NDI sender attaches to its stream: elements
// with their attributes and children, and text. The text comes from the network, so the reader
// never trusts it: a tag that does not end, a ">" before the first "<", too deep a nesting or
// too long a text end the walk with what was read so far.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nrv::ui {

struct MetadataAttribute {
  std::string name;
  std::string value;  // as written, quote characters kept

  bool operator==(const MetadataAttribute&) const = default;
};

struct MetadataNode {
  enum class Kind { element, text };

  Kind kind = Kind::text;
  std::string name;  // element name
  std::string text;  // text node: as found, not trimmed
  int depth = 0;     // nesting level, 0 at the top
  std::vector<MetadataAttribute> attributes;
  std::vector<MetadataNode> children;

  bool operator==(const MetadataNode&) const = default;
};

// An attribute whose quotes do not pair up: "Malformed XML in Metadata".
class MetadataXmlError : public std::runtime_error {
 public:
  MetadataXmlError() : std::runtime_error("Malformed XML in Metadata") {}
};

// Limits on what a sender can make the reader do. Text past the length is not read; elements
// nested deeper than the depth are kept without their children.
inline constexpr std::size_t kMetadataXmlMaxLength = 64 * 1024;
inline constexpr int kMetadataXmlMaxDepth = 32;

// The nodes of `text` at `depth`. Throws MetadataXmlError (and nothing else).
std::vector<MetadataNode> formatMetadataXml(std::string_view text, int depth = 0);

}  // namespace nrv::ui
