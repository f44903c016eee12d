/*
 * Feeds sender text to formatMetadataXml and compares the whole list of nodes it returns with one
 * built by hand. Two small builders make the expected trees, and a table of named cases covers
 * well-formed and broken text. Separate tests cover the one error that is thrown and the limits on
 * depth and length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/metadata/metadata_xml.h"

namespace nrv::ui {
namespace {

using Kind = MetadataNode::Kind;

MetadataNode text(std::string value, int depth) {
  return {.kind = Kind::text, .text = std::move(value), .depth = depth};
}

// Attribute values are passed as they stand in the sender's text: a quoted value keeps its quotes,
// so x="1" is expected as "\"1\"" and x=1 as "1".
MetadataNode element(std::string name, int depth, std::vector<MetadataAttribute> attributes = {},
                     std::vector<MetadataNode> children = {}) {
  return {.kind = Kind::element,
          .name = std::move(name),
          .depth = depth,
          .attributes = std::move(attributes),
          .children = std::move(children)};
}

// `what` becomes part of the test's name, so it must be unique and may hold only letters, digits
// and underscores.
struct Reading {
  const char* what;
  std::string xml;
  std::vector<MetadataNode> nodes;
};

class MetadataXml : public ::testing::TestWithParam<Reading> {};

TEST_P(MetadataXml, ReadsTheNodesItShould) {
  EXPECT_EQ(formatMetadataXml(GetParam().xml), GetParam().nodes);
}

// Some readings need tracing. In "x=1 flag y=2" the name runs from the last value to the next
// equals sign, giving "flag y". In <a><a>x</a></a> the first </a> closes the outer element; its
// content "<a>x" is unclosed and yields no child, and the second </a> adds no node.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetadataXml,
    ::testing::Values(
        Reading{
            "demo_sender",
            "<ndi_sim_source status=\"live\"><camera model=\"Bars Generator\" lens=\"none\"/>"
            "<note>Colour bars with a moving box</note></ndi_sim_source>",
            {element("ndi_sim_source", 0, {{"status", "\"live\""}},
                     {element("camera", 1, {{"model", "\"Bars Generator\""}, {"lens", "\"none\""}}),
                      element("note", 1, {}, {text("Colour bars with a moving box", 2)})})}},
        Reading{"unquoted_values_and_a_word_without_value",
                "<a x=1 flag y=2/>",
                {element("a", 0, {{"x", "1"}, {"flag y", "2"}})}},
        Reading{"word_without_value_at_the_end_is_dropped", "<a flag/>", {element("a", 0)}},
        Reading{"text_before_the_first_tag_is_not_kept_the_rest_after_the_last_is",
                "lead <a/> tail ",
                {element("a", 0), text(" tail ", 0)}},
        Reading{"blank_rest_is_no_node", "<a/>   ", {element("a", 0)}},
        Reading{"line_breaks_become_spaces",
                "<a>\nline\n</a>",
                {element("a", 0, {}, {text(" line ", 1)})}},
        Reading{"child_without_its_closing_tag",
                "<outer><inner>x</outer><next/>",
                {element("outer", 0), element("next", 0)}},
        Reading{"same_name_closes_at_the_first_closing_tag", "<a><a>x</a></a>", {element("a", 0)}},
        Reading{"missing_closing_tag_ends_the_level", "<a/><b>never closed<c/>", {element("a", 0)}},
        // Sender text that a trusting walk would misread or crash on.
        Reading{"gt_before_the_first_lt", "> <a/>", {element("a", 0)}},
        Reading{"gt_inside_leading_text", "a>b<c>d</c>", {element("c", 0, {}, {text("d", 1)})}},
        Reading{"tag_without_its_end", "<a b=\"1\"", {}},
        Reading{"last_tag_without_its_end", "<a>t</a><b", {element("a", 0, {}, {text("t", 1)})}},
        Reading{"empty_names", "<></><//>", {element("", 0), element("/", 0)}},
        Reading{"lone_lt", "<", {}}),
    [](const auto& test) { return std::string(test.param.what); });

// The texts hold three, three and four quotes in one value. The last has its bad attribute in a
// child, so the error must also pass up through the parent's walk.
TEST(MetadataXmlErrors, AnAttributeWithMoreThanTwoQuotesIsMalformed) {
  for (const char* xml : {"<a b=\"x\"y\"/>", "<a b=\"x y\"\"/>", "<a><b c=\"\"\"\"/></a>"}) {
    EXPECT_THROW(formatMetadataXml(xml), MetadataXmlError) << xml;
  }
  // EXPECT_THROW checks only the type, so the message is compared here, on a text the loop above
  // also uses.
  try {
    formatMetadataXml("<a b=\"x\"y\"/>");
  } catch (const MetadataXmlError& error) {
    EXPECT_STREQ(error.what(), "Malformed XML in Metadata");
  }
}

TEST(MetadataXmlLimits, NestingDeeperThanTheCapKeepsTheElementWithoutChildren) {
  constexpr int kLevels = 2000;  // a recursive walk without a cap would overflow its stack
  std::string xml;
  // Each level has its own name because an element closes at the first closing tag of that name;
  // with one shared name the nesting would be lost.
  for (int i = 0; i < kLevels; ++i) xml += "<e" + std::to_string(i) + ">";
  xml += "x";
  for (int i = kLevels - 1; i >= 0; --i) xml += "</e" + std::to_string(i) + ">";
  std::vector<MetadataNode> level = formatMetadataXml(xml);
  int depth = 0;
  while (!level.empty()) {
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].depth, depth);
    // The children are moved out first because they live inside `level`, and the assignment
    // destroys its old nodes.
    std::vector<MetadataNode> children = std::move(level[0].children);
    level = std::move(children);
    ++depth;
  }
  // Depths 0 to the cap each hold one element, which makes cap + 1 levels; the element at the cap
  // is kept but has no children.
  EXPECT_EQ(depth, kMetadataXmlMaxDepth + 1);
}

TEST(MetadataXmlLimits, TextPastTheLengthCapIsNotRead) {
  // The padding and the four characters of <a/> fill the cap exactly. One more space pushes the
  // final > past it, which leaves a tag without its end and so no node.
  const std::string padding(kMetadataXmlMaxLength - 4, ' ');
  EXPECT_EQ(formatMetadataXml(padding + "<a/>"), std::vector<MetadataNode>{element("a", 0)});
  EXPECT_EQ(formatMetadataXml(padding + " <a/>"), std::vector<MetadataNode>{});
}

TEST(MetadataXmlLimits, TheGivenDepthIsTheTopLevel) {
  EXPECT_EQ(formatMetadataXml("<a>t</a>", 3),
            (std::vector<MetadataNode>{element("a", 3, {}, {text("t", 4)})}));
}

}  // namespace
}  // namespace nrv::ui
