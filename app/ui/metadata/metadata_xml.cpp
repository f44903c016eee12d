#include "ui/metadata/metadata_xml.h"

#include <algorithm>

namespace nrv::ui {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  });
}

std::vector<std::string_view> splitAtSpaces(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = text.find(' ', start);
    tokens.push_back(text.substr(start, space == npos ? npos : space - start));
    if (space == npos) return tokens;
    start = space + 1;
  }
}

// Groups the tokens after the name into attribute texts: a group ends at the token that makes
// its quote count exactly two, or at a token with "=" while it has no quote at all.
std::vector<MetadataAttribute> attributesOf(const std::vector<std::string_view>& tokens) {
  std::vector<MetadataAttribute> attributes;
  std::string group;
  bool open = false;
  std::size_t quotes = 0;
  const auto finish = [&] {
    const std::size_t equals = group.find('=');
    if (equals != std::string::npos) {
      attributes.push_back({group.substr(0, equals), group.substr(equals + 1)});
    }
    group.clear();
    open = false;
    quotes = 0;
  };
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    if (open) group += ' ';
    group += token;
    open = true;
    quotes += static_cast<std::size_t>(std::count(token.begin(), token.end(), '"'));
    if (quotes > 2) throw MetadataXmlError();
    if (quotes == 2 || (quotes == 0 && token.find('=') != npos)) finish();
  }
  if (open) finish();
  return attributes;
}

std::vector<MetadataNode> readLevel(std::string_view r, int depth) {
  std::vector<MetadataNode> nodes;
  while (!r.empty()) {
    const std::size_t start = r.find('<');
    if (start == npos) {
      if (!isBlank(r))
        nodes.push_back({.kind = MetadataNode::Kind::text, .text = std::string(r), .depth = depth});
      break;
    }
    // The tag ends at the first ">" after its "<"; without one the text ends mid-tag.
    const std::size_t close = r.find('>', start + 1);
    if (close == npos) break;
    const bool selfClosing = r[close - 1] == '/' && close - 1 > start;
    const std::size_t end = selfClosing ? close - 1 : close;
    const std::vector<std::string_view> tokens =
        splitAtSpaces(r.substr(start + 1, end - start - 1));
    MetadataNode element{
        .kind = MetadataNode::Kind::element, .name = std::string(tokens.front()), .depth = depth};
    element.attributes = attributesOf(tokens);

    std::size_t next = close + 1;
    if (!selfClosing) {
      const std::string closing = "</" + element.name + ">";
      const std::size_t found = r.find(closing, close + 1);
      if (found == npos) break;  // no end of this element: the level ends with what it has
      if (depth + 1 <= kMetadataXmlMaxDepth) {
        element.children = readLevel(r.substr(close + 1, found - close - 1), depth + 1);
      }
      next = found + closing.size();
    }
    nodes.push_back(std::move(element));
    r.remove_prefix(next);
  }
  return nodes;
}

}  // namespace

std::vector<MetadataNode> formatMetadataXml(std::string_view text, int depth) {
  std::string flat(text.substr(0, kMetadataXmlMaxLength));
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  return readLevel(flat, depth);
}

}  // namespace nrv::ui
