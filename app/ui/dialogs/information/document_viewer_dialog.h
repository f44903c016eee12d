#pragma once
// The viewers of the documents that ship with the program (changelog, privacy policy, licence
// agreement, licences of other software): the document's markdown rendered by Qt, selectable,
// in a box 0.8 of the window wide (at most 1200 pixels) and 0.8 of it high. Links open in the
// desktop's browser.
#include <QDialog>

#include <filesystem>

#include "ui/dialogs/information/external_link.h"

class QTextBrowser;

namespace nrv::ui {

enum class DocumentKind { changelog, privacyPolicy, licenceAgreement, thirdPartyLicences };

struct DocumentInfo {
  QString title;
  const char* file;  // in the documents folder
};
DocumentInfo documentInfo(DocumentKind kind);

// Where the shipped documents lie: bin/docs beside the program.
std::filesystem::path shippedDocumentsFolder();

// The body's size over a window of `window` size.
QSize documentBodySize(QSize window);

class DocumentViewerDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int headingPixelSize = 30;
  static constexpr int secondHeadingPixelSize = 25;  // licences of other software only

  // `window`: the main window, whose size sets the body's.
  DocumentViewerDialog(DocumentKind kind, const std::filesystem::path& documentsFolder,
                       LinkOpener openLink, QWidget* window, QWidget* parent);

  DocumentKind kind() const { return kind_; }
  // The document's text: empty until it has been read (and when it cannot be).
  const QString& documentText() const { return text_; }
  QTextBrowser* body() const { return body_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void loadDocumentText(const std::filesystem::path& file);
  void styleDocument();

  DocumentKind kind_;
  QWidget* window_;
  LinkOpener openLink_;
  QString text_;
  QTextBrowser* body_;
};

}  // namespace nrv::ui
