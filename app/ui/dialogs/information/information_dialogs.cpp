/*
 * Coordinates the help menu and the dialogs it leads to. The help button runs showHelpMenu, whose
 * changelog and About entries dismiss the pop-up and then open their dialog; the About dialog
 * calls back into openDocument for its viewers. Dialogs go through present, which records
 * breadcrumbs and opens them without blocking the caller. The menu and the About dialog are held
 * by guarded pointers, which turn null when their objects are destroyed.
 */
#include "ui/dialogs/information/information_dialogs.h"

#include "ui/dialogs/information/about_dialog.h"
#include "ui/dialogs/information/help_menu.h"
#include "ui/main/title/title_bar.h"
#include "ui/scopes/widgets/anchored_popup.h"
#include "ui/toolbar/toolbar_button.h"

#include "core/crash/crash_reporter.h"

namespace nrv::ui {

InformationDialogs::InformationDialogs(QWidget& window, InformationContext context)
    : QObject(&window), window_(window), context_(std::move(context)) {}

ToolbarButton* InformationDialogs::makeHelpButton() {
  auto* button = new ToolbarButton;
  button->setObjectName(QStringLiteral("helpButton"));
  button->setState(ToolbarButtonState{.tooltip = QStringLiteral("Help"), .icon = Icon::help});
  connect(button, &QAbstractButton::clicked, this, [this, button] { showHelpMenu(*button); });
  return button;
}

void InformationDialogs::showHelpMenu(QWidget& anchor) {
  if (menu_) menu_->dismiss();
  const auto closeMenuThen = [this](void (InformationDialogs::*open)()) {
    return [this, open] {
      // menu_ is read when the entry is pressed; while these callbacks are being made it does not
      // yet point to the new pop-up.
      if (menu_) menu_->dismiss();
      (this->*open)();
    };
  };
  auto* menu = new HelpMenu(HelpMenuActions{closeMenuThen(&InformationDialogs::openChangelog),
                                            closeMenuThen(&InformationDialogs::openAbout),
                                            context_.openLink});
  menu_ = AnchoredPopup::open(anchor, menu, Qt::TopLeftCorner);
  // Cleared at dismissal, without waiting for the pop-up to be destroyed, so helpMenu returns null
  // from then on.
  connect(menu_, &AnchoredPopup::dismissed, this, [this] { menu_ = nullptr; });
}

HelpMenu* InformationDialogs::helpMenu() const {
  return menu_ ? qobject_cast<HelpMenu*>(menu_->content()) : nullptr;
}

AboutDialog* InformationDialogs::aboutDialog() const { return about_.data(); }

template <class Dialog>
Dialog* InformationDialogs::present(Dialog* dialog, const QString& name) {
  core::addBreadcrumb(std::nullopt, "ui.interaction", "Opened " + name.toStdString());
  // The name is captured by value because the dialog finishes long after present has returned.
  connect(dialog, &QDialog::finished, this, [name] {
    core::addBreadcrumb(std::nullopt, "ui.interaction", "Closed " + name.toStdString());
  });
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
  return dialog;
}

void InformationDialogs::openChangelog() { openDocument(DocumentKind::changelog); }

void InformationDialogs::openAbout() {
  if (about_) {
    about_->raise();
    return;
  }
  about_ = present(new AboutDialog(
                       context_.build, [this](DocumentKind kind) { openDocument(kind); }, &window_),
                   QStringLiteral("About"));
}

DocumentViewerDialog* InformationDialogs::openDocument(DocumentKind kind) {
  // The parent decides what the viewer lies on top of; its body is still measured by the main
  // window, which is passed separately.
  QWidget* parent = about_ ? static_cast<QWidget*>(about_.data()) : &window_;
  return present(
      new DocumentViewerDialog(kind, context_.documentsFolder, context_.openLink, &window_, parent),
      documentInfo(kind).title);
}

InformationDialogs& installHelp(TitleBar& titleBar, QWidget& window, InformationContext context) {
  // The window owns the new object, so the returned reference holds for as long as the window
  // exists.
  auto* dialogs = new InformationDialogs(window, std::move(context));
  titleBar.setHelpButton(dialogs->makeHelpButton());
  return *dialogs;
}

}  // namespace nrv::ui
