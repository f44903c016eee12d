// Key names as the user reads them: the interface's own names for the keys Qt abbreviates.
#include "ui/shortcuts/key_labels.h"

#include <gtest/gtest.h>

#include <vector>

namespace nrv::ui {
namespace {

struct KeyCase {
  Qt::Key key;
  const char* label;
};

// The cases reach each way keyLabel can answer: the fixed names (Delete, Page Up), the character
// range (Z, 5), Qt's portable name (F1, F11) and the empty text for Qt::Key_unknown. Space fits
// both of the first two and must take the name.
TEST(KeyLabels, NameKeysAsTheInterfaceShowsThem) {
  const std::vector<KeyCase> cases{
      {Qt::Key_Z, "Z"},           {Qt::Key_A, "A"},         {Qt::Key_5, "5"},
      {Qt::Key_F1, "F1"},         {Qt::Key_F11, "F11"},     {Qt::Key_Delete, "Delete"},
      {Qt::Key_Escape, "Escape"}, {Qt::Key_Space, "Space"}, {Qt::Key_PageUp, "Page Up"},
      {Qt::Key_unknown, ""},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(keyLabel(c.key).toStdString(), c.label) << c.label;
  }
}

TEST(KeyLabels, TooltipNamesTheKeysInBrackets) {
  const std::vector<Qt::Key> del{Qt::Key_Delete};
  EXPECT_EQ(shortcutTooltipText(QStringLiteral("Disable Overlay"), del),
            QStringLiteral("Disable Overlay [Delete]"));
  // Shift is neither in the fixed names nor in the character range, so its label comes from
  // QKeySequence. The keys keep the order given.
  const std::vector<Qt::Key> two{Qt::Key_Shift, Qt::Key_Z};
  EXPECT_EQ(shortcutTooltipText(QStringLiteral("Zebra"), two), QStringLiteral("Zebra [Shift + Z]"));
  // An empty span adds no brackets at all.
  EXPECT_EQ(shortcutTooltipText(QStringLiteral("Reset Mask"), {}), QStringLiteral("Reset Mask"));
}

TEST(KeyLabels, KeyCapsUseSymbolsForArrowsAndDelete) {
  EXPECT_EQ(keyCapTexts(ShortcutActivator{Qt::Key_Delete}), QStringList{QStringLiteral("⌫")});
  EXPECT_EQ(keyCapTexts(ShortcutActivator{Qt::Key_F11}), QStringList{QStringLiteral("F11")});
  // The fields are key, ctrl, shift, alt and meta, so three modifier caps are expected before the
  // arrow.
  const ShortcutActivator chord{Qt::Key_Left, true, true, true, false};
  EXPECT_EQ(keyCapTexts(chord), (QStringList{QStringLiteral("ctrl"), QStringLiteral("⇧"),
                                             QStringLiteral("alt"), QStringLiteral("←")}));
}

// Two entries on one key would make their shortcuts ambiguous, and of two entries with one intent
// shortcutFor would find only the first.
TEST(ShortcutTable, HasOneUnmodifiedKeyAndOneIntentPerEntry) {
  const auto table = shortcutTable();
  ASSERT_EQ(table.size(), 21u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ShortcutActivator& a = table[i].activator;
    EXPECT_FALSE(a.ctrl || a.shift || a.alt || a.meta) << table[i].label.toStdString();
    EXPECT_NE(table[i].intent, ShortcutIntent::none);
    // Starting at i + 1 compares each pair once, 210 pairs for 21 entries.
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      EXPECT_NE(a.key, table[j].activator.key) << table[i].label.toStdString();
      EXPECT_NE(table[i].intent, table[j].intent) << table[i].label.toStdString();
    }
  }
  EXPECT_EQ(shortcutFor(ShortcutIntent::disableOverlay)->activator.key, Qt::Key_Delete);
  EXPECT_FALSE(shortcutFor(ShortcutIntent::none).has_value());
}

}  // namespace
}  // namespace nrv::ui
