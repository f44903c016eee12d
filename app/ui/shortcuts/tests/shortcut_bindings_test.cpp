// The key bindings on a real window under the offscreen platform: every key of the table runs
// its intent once, held keys repeat, modifiers and text fields keep shortcuts quiet, and a
// hidden host binds nothing.
#include "ui/shortcuts/shortcut_bindings.h"
#include "ui/controls/tests/wait_until.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nrv::ui {
namespace {

class ShortcutBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    host_ = new QWidget;
    field_ = new QLineEdit;
    layout->addWidget(host_);
    layout->addWidget(field_);
    new ShortcutBindings(host_, [this](ShortcutIntent intent) { fired_.push_back(intent); });
    window_->resize(300, 200);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->setFocus();
  }

  // A key press as the window system delivers it, auto-repeated or not.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    const QString text =
        key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower() : QString();
    QTest::simulateEvent(target, true, key, modifiers, text, autoRepeat);
    QTest::simulateEvent(target, false, key, modifiers, text, autoRepeat);
  }

  std::unique_ptr<QWidget> window_;
  QWidget* host_ = nullptr;
  QLineEdit* field_ = nullptr;
  std::vector<ShortcutIntent> fired_;
};

TEST_F(ShortcutBindingsTest, EveryKeyOfTheTableRunsItsIntentOnce) {
  for (const ShortcutEntry& entry : shortcutTable()) {
    fired_.clear();
    press(entry.activator.key);
    ASSERT_EQ(fired_.size(), 1u) << entry.label.toStdString();
    EXPECT_EQ(fired_.front(), entry.intent) << entry.label.toStdString();
  }
}

TEST_F(ShortcutBindingsTest, AHeldKeyRepeatsItsAction) {
  press(Qt::Key_Z);
  press(Qt::Key_Z, Qt::NoModifier, true);
  press(Qt::Key_Z, Qt::NoModifier, true);
  EXPECT_EQ(fired_, std::vector<ShortcutIntent>(3, ShortcutIntent::toggleZebra));
}

TEST_F(ShortcutBindingsTest, ModifiedKeysDoNothing) {
  press(Qt::Key_Z, Qt::ShiftModifier);
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_F1, Qt::AltModifier);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(ShortcutBindingsTest, TypingInATextFieldTypesAndTriggersNothing) {
  field_->setFocus();
  ASSERT_TRUE(testing::waitUntil([&] { return field_->hasFocus(); }));
  QTest::keyClicks(field_, QStringLiteral("szx"));
  press(Qt::Key_F1);
  press(Qt::Key_Delete);
  EXPECT_EQ(field_->text(), QStringLiteral("szx"));  // Delete at the end removes nothing
  EXPECT_TRUE(fired_.empty());
}

TEST_F(ShortcutBindingsTest, AHiddenHostBindsNothing) {
  host_->hide();
  press(Qt::Key_Z);
  EXPECT_TRUE(fired_.empty());
  host_->show();
  press(Qt::Key_Z);
  EXPECT_EQ(fired_.size(), 1u);
}

}  // namespace
}  // namespace nrv::ui
