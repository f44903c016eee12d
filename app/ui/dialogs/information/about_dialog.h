#pragma once
// "About Norvanta Pro": the logo, the credits, the versions of this build (the program's, its
// source revision, the toolkit's and the compiler's), the NDI notice and trademark, and the
// entries that open the privacy policy, the licence agreement and the licences of other
// software on top of it.
#include <QDialog>

#include <functional>

#include "core/build_info/build_info.h"
#include "ui/dialogs/information/document_viewer_dialog.h"

class QPushButton;

namespace nrv::ui {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int logoWidth_px = 300;
  static constexpr int versionPixelSize = 14;

  // `openDocument` opens a viewer over this dialog.
  AboutDialog(const core::BuildInfo& build, std::function<void(DocumentKind)> openDocument,
              QWidget* parent);

  // "Privacy Policy", "EULA", "Third Party Licenses".
  QPushButton* documentButton(DocumentKind kind) const;

 private:
  std::function<void(DocumentKind)> openDocument_;
  std::vector<std::pair<DocumentKind, QPushButton*>> documentButtons_;
};

// A row of two selectable texts: the label in the body style, the value in the heading style.
QWidget* labelValueRow(const QString& label, const QString& value, int pixelSize);

}  // namespace nrv::ui
