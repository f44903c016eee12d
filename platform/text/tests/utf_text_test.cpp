#include "nrv_text/utf_text.h"

#include <gtest/gtest.h>

namespace nrv::text {
namespace {

TEST(UtfText, ConvertsBothWaysAndReplacesMalformedSequences) {
  struct Case {
    std::u16string utf16;
    std::string utf8;
  };
  const Case cases[] = {
      {u"", ""},
      {u"DeckLink 8K Pro", "DeckLink 8K Pro"},
      {u"Grüße",
       "Gr\xC3\xBC\xC3\x9F"
       "e"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
  }
  EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(utf8ToUtf16("a\xFF"
                        "b"),
            u"a\uFFFDb");
  EXPECT_EQ(utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD");
  EXPECT_EQ(utf8ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");
  EXPECT_EQ(sanitizeUtf8("ok\xF0\x9F"
                         "!"),
            "ok\xEF\xBF\xBD\xEF\xBF\xBD!");
}

}  // namespace
}  // namespace nrv::text
