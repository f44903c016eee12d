/*
 * Drives the help button, its menu and the dialogs with real widgets and simulated clicks, then
 * checks what is shown and which addresses would be opened. The fixture passes in an opener that
 * records, so a pressed link ends up in opened_ and starts no browser. Tests reach the menu
 * through openMenu and find document viewers by their title through viewer. The documents come
 * from the build's own folder, so the viewer tests need the shipped files in place. The last test
 * stands apart from the fixture and checks the button inside a title bar.
 */
#include "ui/dialogs/information/information_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <filesystem>

#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/information/about_dialog.h"
#include "ui/dialogs/information/help_menu.h"
#include "ui/main/title/title_bar.h"
#include "ui/main/window/window_operations.h"
#include "ui/scopes/widgets/anchored_popup.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/toolbar/toolbar_button.h"

#include "core/build_info/build_info.h"

namespace nrv::ui {
namespace {

namespace fs = std::filesystem;
using testing::waitUntil;

// With NRV_BUILD_DIR set to /build this gives /build/bin/docs; without the variable the path is
// ./bin/docs, relative to the working directory.
fs::path shippedDocuments() {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  return fs::path(buildDir != nullptr ? buildDir : ".") / "bin" / "docs";
}

// The dialogs of one run over a 1000 x 800 window whose right end holds the help button;
// links are recorded, not opened.
class InformationDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1000, 800);
    // Not deleted by the fixture: the constructor makes it a child of window_, which deletes it.
    dialogs_ = new InformationDialogs(
        window_, InformationContext{core::buildInfo(), shippedDocuments(), [this](const QUrl& url) {
                                      opened_.push_back(url);
                                      return true;
                                    }});
    help_ = dialogs_->makeHelpButton();
    // Must come before window_.show(): showing a window also shows the children it has by then,
    // whereas a child added later stays hidden until it is shown itself.
    help_->setParent(&window_);
    // At x = 700 the button leaves 300 pixels to the window's right edge, enough for the 210-pixel
    // menu to open below it without being shifted.
    help_->move(window_.width() - 300, 0);
    window_.show();
    // Clicks and mapped positions need a window that is really on screen. A fatal failure here in
    // SetUp keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  HelpMenu& openMenu() {
    QTest::mouseClick(help_, Qt::LeftButton);
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // reference.
    EXPECT_NE(dialogs_->helpMenu(), nullptr);
    return *dialogs_->helpMenu();
  }

  // The open viewer with this title, or null.
  DocumentViewerDialog* viewer(const QString& title) const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<DocumentViewerDialog*>(widget);
      // Visibility is part of the match because a closed viewer can exist for a while until its
      // deferred deletion, and would otherwise be found under the same title.
      if (dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == title) return dialog;
    }
    // The search covers all descendants, so it also reaches a viewer whose parent is the About
    // dialog.
    for (auto* dialog : window_.findChildren<DocumentViewerDialog*>())
      if (dialog->isVisible() && dialog->windowTitle() == title) return dialog;
    return nullptr;
  }

  QWidget window_;
  InformationDialogs* dialogs_ = nullptr;  // the window's
  ToolbarButton* help_ = nullptr;
  std::vector<QUrl> opened_;
};

TEST_F(InformationDialogsTest, TheHelpMenuOpensUnderItsButtonWithItsEntriesAndLinks) {
  EXPECT_EQ(help_->state().tooltip, "Help");
  HelpMenu& menu = openMenu();
  ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
  EXPECT_EQ(menu.width(), HelpMenu::width_px);
  // Both points are mapped into the window's coordinates to be comparable: with the button at
  // (700, 0), the menu is expected at (700, button height).
  EXPECT_EQ(menu.mapTo(&window_, QPoint(0, 0)), help_->mapTo(&window_, QPoint(0, help_->height())))
      << "its top-left corner at the button's bottom-left";

  QStringList texts;
  for (QAbstractButton* entry : menu.entries()) texts << entry->text();
  // The order counts as much as the texts, because these tests press entries by index: 0 is the
  // changelog, 4 the NDI entry and 5 About.
  EXPECT_EQ(texts, (QStringList{"Changelog", "Documentation", "Chat\nSupport\nNews", "Homepage",
                                "NDI® ver: 6.1.0.0", "About"}));
  // The tooltip is looked up as a child of its button; null means that the entry has none.
  const auto tooltipOf = [](QAbstractButton* entry) -> ShortcutTooltip* {
    return entry->findChild<ShortcutTooltip*>();
  };
  ASSERT_NE(tooltipOf(menu.entries()[0]), nullptr);
  EXPECT_EQ(tooltipOf(menu.entries()[0])->text(), "Display Changelog");
  EXPECT_EQ(tooltipOf(menu.entries()[0])->wait_ms(), 0) << "shown without delay";
  EXPECT_EQ(tooltipOf(menu.entries()[4])->wait_ms(), 0);
  EXPECT_EQ(tooltipOf(menu.entries()[1])->text(), documentationAddress().toString());
  EXPECT_EQ(tooltipOf(menu.entries()[5]), nullptr) << "About has no tooltip";
  EXPECT_TRUE(menu.entries()[4]->icon().isNull()) << "the NDI entry has no icon";
  EXPECT_FALSE(menu.entries()[0]->icon().isNull());

  // Links go to the URL launcher with their fixed addresses; the NDI one is a secure address
  // of the site's host with an empty path.
  for (int entry : {1, 2, 3, 4}) {
    // The first round uses the menu that is already open. Later rounds press the help button
    // again, which builds a new HelpMenu, so a reference from an earlier round must not be reused.
    HelpMenu& again = entry == 1 ? menu : openMenu();
    QTest::mouseClick(again.entries()[entry], Qt::LeftButton);
  }
  // Fatal on a mismatch, since the lines below index into the vector.
  ASSERT_EQ(opened_.size(), 4u);
  EXPECT_EQ(opened_[0], documentationAddress());
  EXPECT_EQ(opened_[1], communityAddress());
  EXPECT_EQ(opened_[2], homepageAddress());
  EXPECT_EQ(opened_[3].toString(), "https://ndi.video");
  for (const QUrl& url : opened_) EXPECT_EQ(url.scheme(), "https");
}

TEST_F(InformationDialogsTest, TheChangelogViewerRendersTheShippedMarkdownInItsBox) {
  QTest::mouseClick(openMenu().entries()[0], Qt::LeftButton);
  DocumentViewerDialog* changelog = viewer("Norvanta Pro Changelog");
  ASSERT_NE(changelog, nullptr);
  // Polled, so that the test does not depend on the pop-up being gone by the time the click
  // returns.
  EXPECT_TRUE(waitUntil([&] { return dialogs_->helpMenu() == nullptr; })) << "the menu closes";
  EXPECT_TRUE(changelog->isModal() || changelog->windowModality() != Qt::NonModal);
  auto* note = changelog->findChild<QLabel*>(QStringLiteral("changelogNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "Changelog contains changes for free and pro version.");
  ASSERT_FALSE(changelog->documentText().isEmpty()) << "bin/docs/CHANGELOG.md ships";
  EXPECT_TRUE(changelog->documentText().startsWith("# Changelog"));
  EXPECT_EQ(changelog->body()->size(), QSize(800, 640)) << "0.8 of the window";

  // Rendered, not shown as text: the first block is a heading at 30 px with 16 px above it.
  QTextDocument* document = changelog->body()->document();
  const QTextBlock first = document->begin();
  EXPECT_EQ(first.text(), "Changelog");
  EXPECT_EQ(first.blockFormat().headingLevel(), 1);
  EXPECT_EQ(first.blockFormat().topMargin(), 16);
  EXPECT_EQ(first.begin().fragment().charFormat().font().pixelSize(),
            DocumentViewerDialog::headingPixelSize);
  // The format could hold the right size while the layout still used another; a block at least 30
  // pixels high shows that the size reached the layout.
  EXPECT_GE(document->documentLayout()->blockBoundingRect(first).height(),
            DocumentViewerDialog::headingPixelSize)
      << "laid out at its size";
  // Heading marks left in the plain text would mean that the markdown was shown and not parsed; -1
  // stands for not found.
  EXPECT_EQ(document->toPlainText().indexOf("##"), -1);
  EXPECT_TRUE(changelog->body()->textInteractionFlags() & Qt::TextSelectableByMouse);

  // A link in a document goes to the URL launcher, never into the view.
  emit changelog->body()->anchorClicked(QUrl("https://www.kestrova.com/norvanta-pro"));
  // Sent through the same signal, but its scheme fails isWebAddress, so the opener is not called
  // and the count below stays at one.
  emit changelog->body()->anchorClicked(QUrl("file:///etc/passwd"));
  ASSERT_EQ(opened_.size(), 1u) << "web addresses only";
  EXPECT_EQ(opened_[0], QUrl("https://www.kestrova.com/norvanta-pro"));
  // Closed before the next one opens, so that the search by title cannot return this viewer again.
  changelog->reject();

  // A wider window: the body is at most 1200 px wide.
  window_.resize(2000, 800);
  // A new viewer is needed because the body takes its size when it is shown: 0.8 of 2000 is 1600,
  // which is cut to 1200, while the height stays at 640.
  dialogs_->openChangelog();
  DocumentViewerDialog* wide = viewer("Norvanta Pro Changelog");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->body()->size(), QSize(1200, 640));
  wide->reject();
}

TEST_F(InformationDialogsTest, AboutShowsTheBuildAndOpensItsDocumentsOnTopOfItself) {
  QTest::mouseClick(openMenu().entries()[5], Qt::LeftButton);
  AboutDialog* about = dialogs_->aboutDialog();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(about->isVisible());

  // Keyed by the label exactly as displayed, including the trailing space in some of them. Looking
  // up a label that is absent yields an empty string, so the comparison fails without a crash.
  std::map<QString, QString> rows;
  for (QWidget* row : about->findChildren<QWidget*>(QStringLiteral("labelValueRow"))) {
    rows[row->findChild<QLabel*>(QStringLiteral("label"))->text()] =
        row->findChild<QLabel*>(QStringLiteral("value"))->text();
  }
  const core::BuildInfo& build = core::buildInfo();
  EXPECT_EQ(rows["Version: "], "2.1.1-beta");
  EXPECT_EQ(rows["Build: "], QString::fromStdString(build.sourceCommit));
  EXPECT_EQ(rows["Build: "].size(), 40);
  EXPECT_EQ(rows["Framework Version:"], QString::fromStdString(build.toolkitVersion));
  // Counted and not compared: this shows that the row exists and leaves its value open.
  EXPECT_EQ(rows.count("Framework Commit"), 1u) << "the one label without a colon";
  EXPECT_EQ(rows["Language Version:"], QString::fromStdString(build.runtimeVersion));
  EXPECT_EQ(rows.count("Framework Channel:"), 1u);

  // "EULA" opens the licence agreement over the About dialog, which stays open beneath it.
  QTest::mouseClick(about->documentButton(DocumentKind::licenceAgreement), Qt::LeftButton);
  DocumentViewerDialog* eula = viewer("End User License Agreement");
  ASSERT_NE(eula, nullptr);
  // openDocument chose the About dialog as the parent because it was open; otherwise it would have
  // been the window.
  EXPECT_EQ(eula->parentWidget(), about);
  EXPECT_TRUE(eula->documentText().startsWith("# End User License Agreement"));
  EXPECT_TRUE(about->isVisible());
  eula->reject();
  ASSERT_TRUE(waitUntil([&] { return viewer("End User License Agreement") == nullptr; }));
  EXPECT_TRUE(about->isVisible()) << "closing the viewer returns to About";

  // Both documents are opened in turn from the same About dialog, which shows that it still
  // responds after a viewer over it has closed.
  for (auto [kind, title] : {std::pair{DocumentKind::privacyPolicy, "Privacy Policy"},
                             std::pair{DocumentKind::thirdPartyLicences, "Third Party Licenses"}}) {
    QTest::mouseClick(about->documentButton(kind), Qt::LeftButton);
    DocumentViewerDialog* document = viewer(title);
    ASSERT_NE(document, nullptr) << title;
    EXPECT_FALSE(document->documentText().isEmpty()) << title;
    // Horizontal rules are in the white of the rule colour at 20 %.
    EXPECT_EQ(document->body()->palette().color(QPalette::Dark), QColor(255, 255, 255, 51));
    document->reject();
  }
  about->reject();
}

TEST(HelpInTheTitleBar, TheButtonShowsWhileTheApplicationRuns) {
  QWidget window;
  WindowOperations operations(&window);
  auto* bar = new TitleBar(operations, &window);
  // The empty braces leave the link opener unset, which is enough here because no link is pressed.
  installHelp(*bar, window, InformationContext{core::buildInfo(), shippedDocuments(), {}});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_NE(bar->helpButton(), nullptr);
  // A child counts as visible only if its window is too, so this is checked after show(): the
  // false result then comes from the title bar's state and not from a hidden window.
  EXPECT_FALSE(bar->helpButton()->isVisible()) << "not during start-up";
  bar->setRunning(true);
  EXPECT_TRUE(bar->helpButton()->isVisible());
  EXPECT_EQ(bar->helpButton()->objectName(), "helpButton");
  bar->setRunning(false);
  EXPECT_FALSE(bar->helpButton()->isVisible()) << "nor during shutdown";
}

}  // namespace
}  // namespace nrv::ui
