// The metadata's coloured text and the metadata panel under the offscreen platform: sender text
// stays plain text, a refused text is logged and shows nothing, and the NDI view shows only for
// an NDI source.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <string>

#include "core/log/log_service.h"
#include "core/testing/temp_home.h"
#include "ui/metadata/metadata_panel.h"
#include "ui/metadata/metadata_text.h"

namespace nrv::ui {
namespace {

// Matches a substring anywhere in an entry's text, so the entry may carry more around the searched
// words.
bool logged(const std::string& text) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

core::MetadataSnapshot snapshot(std::string text) {
  return core::metadataSnapshotFromEvent(0, std::move(text));
}

// Neighbouring pieces of one colour form a single run: ">\n <" holds the end of the first tag, the
// line break, the one-space indent and the next tag's opening. The quotes belong to the value's
// run, not to the plain one.
TEST(MetadataText, NestedElementsAreIndentedLinesInTheirColours) {
  const std::vector<MetadataRun> runs = buildMetadataText(snapshot(R"(<a x="1"><b/></a>)"));
  EXPECT_EQ(metadataPlainText(runs), "<a x=\"1\">\n <b/>\n</a>\n");
  const std::vector<MetadataRun> expected{
      {"<", kMetadataPlainColour},      {"a", kMetadataNameColour},
      {" ", kMetadataPlainColour},      {"x", kMetadataAttributeColour},
      {"=", kMetadataPlainColour},      {"\"1\"", kMetadataValueColour},
      {">\n <", kMetadataPlainColour},  {"b", kMetadataNameColour},
      {"/>\n</", kMetadataPlainColour}, {"a", kMetadataNameColour},
      {">\n", kMetadataPlainColour}};
  EXPECT_EQ(runs, expected);
}

TEST(MetadataText, AnElementHoldingTextIsOneLineAndNoMetadataSaysSo) {
  EXPECT_EQ(metadataPlainText(buildMetadataText(snapshot("<note>Bars</note>"))),
            "<note>Bars</note>\n");
  EXPECT_EQ(metadataPlainText(buildMetadataText(std::nullopt)), "No XML Metadata");
}

TEST(MetadataText, MalformedTextShowsWhatWasFoundOrNothingWithTheReasonLogged) {
  testing::TempHome home;
  // Neither element has its closing tag, so not even the outer one becomes a node and the text is
  // empty.
  EXPECT_EQ(metadataPlainText(buildMetadataText(snapshot("<a><b>cut"))), "")
      << "an unterminated element ends the walk with what was found (nothing closed here)";
  EXPECT_EQ(metadataPlainText(buildMetadataText(snapshot("<ok/><open"))), "<ok/>\n");
  // The value ""1" holds three quotes, one more than a value may have. The caller gets an empty
  // list and no exception; the reason goes to the log.
  EXPECT_EQ(buildMetadataText(snapshot(R"(<a x=""1"/>)")), std::vector<MetadataRun>{});
  EXPECT_TRUE(logged("Failed to parse metadata XML: Malformed XML in Metadata"));
}

// The holders stand before the panel because it is built from them, and members are destroyed in
// reverse, so the panel goes first.
class MetadataPanelTest : public ::testing::Test {
 protected:
  testing::TempHome home_;
  MetadataHolder metadata_;
  SelectedSourceHolder source_;
  MetadataPanel panel_{metadata_, source_};
};

TEST_F(MetadataPanelTest, SenderTextIsShownAsPlainTextNeverAsMarkup) {
  source_.set(input::SourceDescriptor{input::NdiSourceKey{0}, "S", "S"});
  metadata_.set(snapshot("<b><i>&lt;u&gt;&amp;</i><img src=x/></b>"));
  // The entities must come back undecoded and the img tag as characters; a view that read the text
  // as HTML would lose the tags here.
  EXPECT_EQ(panel_.ndiMetadataView()->toPlainText(),
            "<b>\n <i>&lt;u&gt;&amp;</i>\n <img src=x/>\n</b>\n");
  EXPECT_FALSE(panel_.ndiMetadataView()->isHidden());
}

TEST_F(MetadataPanelTest, TheNdiViewShowsOnlyForAnNdiSource) {
  // isHidden reads the view's own flag, so it tells the cases apart although the panel is never
  // shown; isVisible would be false throughout.
  EXPECT_TRUE(panel_.ndiMetadataView()->isHidden()) << "no source open";
  source_.set(input::SourceDescriptor{input::DeckLinkSourceKey{1}, "D", "D"});
  EXPECT_TRUE(panel_.ndiMetadataView()->isHidden());
  source_.set(input::SourceDescriptor{input::NdiSourceKey{0}, "S", "S"});
  EXPECT_FALSE(panel_.ndiMetadataView()->isHidden());
  EXPECT_EQ(panel_.ndiMetadataView()->toPlainText(), "No XML Metadata");
}

}  // namespace
}  // namespace nrv::ui
