/*
 * Turns metadata into a flat list of coloured runs. buildMetadataText parses the text and hands
 * the nodes to RunWriter, whose nodes and element methods call each other down the tree while put
 * collects the output. take moves the runs out, so it comes last.
 */
#include "ui/metadata/metadata_text.h"

#include "core/crash/error_reporting.h"

namespace nrv::ui {
namespace {

class RunWriter {
 public:
  void put(const std::string& text, QColor colour) { put(QString::fromStdString(text), colour); }
  // Text in the colour of the last run extends that run, so neighbouring runs differ in colour.
  // The end of one tag, the line break and the next line's indent thus become a single white run.
  void put(const QString& text, QColor colour) {
    if (text.isEmpty()) return;
    if (!runs_.empty() && runs_.back().colour == colour) {
      runs_.back().text += text;
    } else {
      runs_.push_back({text, colour});
    }
  }

  void element(const MetadataNode& node) {
    const QString indent(node.depth, QLatin1Char(' '));
    put(indent + QLatin1Char('<'), kMetadataPlainColour);
    put(node.name, kMetadataNameColour);
    for (const MetadataAttribute& attribute : node.attributes) {
      put(QStringLiteral(" "), kMetadataPlainColour);
      put(attribute.name, kMetadataAttributeColour);
      put(QStringLiteral("="), kMetadataPlainColour);
      put(attribute.value, kMetadataValueColour);
    }
    // Also reached when the source had an end tag but only blanks before it, or when the reader
    // dropped the children for depth; these are shown self-closed too.
    if (node.children.empty()) {
      put(QStringLiteral("/>\n"), kMetadataPlainColour);
      return;
    }
    // A leading text child stays on the tag's line and the end tag follows without indent.
    // Otherwise the children start on a new line and the end tag gets the element's own indent,
    // one space per level.
    const bool textFirst = node.children.front().kind == MetadataNode::Kind::text;
    put(textFirst ? QStringLiteral(">") : QStringLiteral(">\n"), kMetadataPlainColour);
    nodes(node.children);
    put((textFirst ? QString() : indent) + QStringLiteral("</"), kMetadataPlainColour);
    put(node.name, kMetadataNameColour);
    put(QStringLiteral(">\n"), kMetadataPlainColour);
  }

  void nodes(const std::vector<MetadataNode>& list) {
    for (const MetadataNode& node : list) {
      if (node.kind == MetadataNode::Kind::text) {
        put(node.text, kMetadataPlainColour);
      } else {
        element(node);
      }
    }
  }

  std::vector<MetadataRun> take() { return std::move(runs_); }

 private:
  std::vector<MetadataRun> runs_;
};

}  // namespace

std::vector<MetadataRun> renderMetadataNodes(const std::vector<MetadataNode>& nodes) {
  RunWriter writer;
  writer.nodes(nodes);
  return writer.take();
}

std::vector<MetadataRun> buildMetadataText(const std::optional<core::MetadataSnapshot>& metadata) {
  // The placeholder goes through the reader too: it has no opening bracket, so it comes back as
  // one text node.
  const std::string_view text = metadata ? std::string_view(metadata->text) : kNoMetadataText;
  try {
    return renderMetadataNodes(formatMetadataXml(text));
  } catch (const MetadataXmlError& error) {
    core::logErrorAndReport(std::string("Failed to parse metadata XML: ") + error.what(),
                            core::LogServices::main, error);
    return {};
  }
}

QString metadataPlainText(const std::vector<MetadataRun>& runs) {
  QString text;
  for (const MetadataRun& run : runs) text += run.text;
  return text;
}

}  // namespace nrv::ui
