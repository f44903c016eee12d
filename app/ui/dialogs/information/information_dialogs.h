#pragma once
// The help button of the title bar and what it opens: the help menu as a pop-up under the
// button, the changelog viewer, the About dialog and, on top of it, the other document viewers.
// Every dialog is modal to the main window; opening and closing one leaves a breadcrumb.
#include <QObject>
#include <QPointer>

#include <filesystem>

#include "core/build_info/build_info.h"
#include "ui/dialogs/information/document_viewer_dialog.h"
#include "ui/dialogs/information/external_link.h"

class QWidget;

namespace nrv::ui {

class AboutDialog;
class AnchoredPopup;
class HelpMenu;
class TitleBar;
class ToolbarButton;

struct InformationContext {
  core::BuildInfo build;
  std::filesystem::path documentsFolder = shippedDocumentsFolder();
  LinkOpener openLink = openExternalLink;
};

class InformationDialogs : public QObject {
  Q_OBJECT

 public:
  // `window`: the main window, which owns this and over which the dialogs open.
  InformationDialogs(QWidget& window, InformationContext context);

  // The "Help" button; pressing it runs showHelpMenu.
  ToolbarButton* makeHelpButton();
  void showHelpMenu(QWidget& anchor);
  void openChangelog();
  void openAbout();
  // Over the About dialog when it is open, else over the window.
  DocumentViewerDialog* openDocument(DocumentKind kind);

  HelpMenu* helpMenu() const;
  AboutDialog* aboutDialog() const;

 private:
  template <class Dialog>
  Dialog* present(Dialog* dialog, const QString& name);

  QWidget& window_;
  InformationContext context_;
  QPointer<AnchoredPopup> menu_;
  QPointer<AboutDialog> about_;
};

// Puts the help button into the title bar; the dialogs belong to `window`.
InformationDialogs& installHelp(TitleBar& titleBar, QWidget& window, InformationContext context);

}  // namespace nrv::ui
