#pragma once
// The metadata of the open NDI source as the overlay shows it: the reader's nodes as coloured,
// indented runs of plain text (element names orange, attribute names blue, values green, the
// rest white). Sender text is only ever text: nothing in it is taken as markup.
#include "core/state/metadata_snapshot.h"
#include "ui/metadata/metadata_xml.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace nrv::ui {

struct MetadataRun {
  QString text;
  QColor colour;

  bool operator==(const MetadataRun&) const = default;
};

inline constexpr QColor kMetadataNameColour{0xFF, 0x98, 0x00};
inline constexpr QColor kMetadataAttributeColour{0x21, 0x96, 0xF3};
inline constexpr QColor kMetadataValueColour{0x4C, 0xAF, 0x50};
inline constexpr QColor kMetadataPlainColour{0xFF, 0xFF, 0xFF};
inline constexpr const char* kNoMetadataText = "No XML Metadata";

std::vector<MetadataRun> renderMetadataNodes(const std::vector<MetadataNode>& nodes);

// The runs for the metadata (none yet: "No XML Metadata"). When the reader refuses the text it
// logs "Failed to parse metadata XML: " with the reason, reports it, and gives no runs.
std::vector<MetadataRun> buildMetadataText(const std::optional<core::MetadataSnapshot>& metadata);

// The runs joined, without their colours.
QString metadataPlainText(const std::vector<MetadataRun>& runs);

}  // namespace nrv::ui
