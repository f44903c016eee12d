// Any bytes as a sender's metadata: the reader gives nodes or its one error, never another
// exception or a crash, and what it gives keeps within its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/metadata/metadata_xml.h"

using nrv::ui::MetadataNode;

namespace {

void check(const std::vector<MetadataNode>& nodes, int depth) {
  for (const MetadataNode& node : nodes) {
    if (node.depth != depth || depth > nrv::ui::kMetadataXmlMaxDepth) std::abort();
    if (node.kind == MetadataNode::Kind::text && !node.children.empty()) std::abort();
    check(node.children, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    check(nrv::ui::formatMetadataXml(text), 0);
  } catch (const nrv::ui::MetadataXmlError&) {
  }
  return 0;
}
