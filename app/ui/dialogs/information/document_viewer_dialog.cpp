/*
 * Turns one shipped markdown file into the content of a viewer dialog. The constructor picks
 * title, file name and icon by kind, builds the widgets and calls loadDocumentText, which hands
 * the text to Qt's markdown reader and then runs styleDocument over the finished blocks. Styling
 * has to follow setMarkdown, because that call replaces the content together with its formats. The
 * body gets its size later, in showEvent, from the main window as it is at that moment.
 */
#include "ui/dialogs/information/document_viewer_dialog.h"

#include "ui/controls/guarded_call.h"
#include "ui/dialogs/information/dialog_title_row.h"
#include "ui/theme/text_styles.h"

#include "native/native_library.h"

#include <QFile>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace nrv::ui {
namespace {

constexpr int bodyPadding_px = 16;
constexpr int widestBody_px = 1200;

// Space above and below each kind of element, by viewer.
struct ElementSpacing {
  int h1Above = 16;
  int h2Above = 0;
  int ruleAbove = 0;
  int ruleBelow = 0;
};

// The numbers follow the member order of ElementSpacing, so {16, 16, 16, 8} means 16 pixels above
// either heading level, 16 above a rule and 8 below it.
ElementSpacing spacingFor(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::changelog:
      return {16, 0, 0, 0};
    case DocumentKind::privacyPolicy:
      return {16, 16, 16, 8};
    case DocumentKind::licenceAgreement:
      return {16, 0, 0, 0};
    case DocumentKind::thirdPartyLicences:
      return {16, 32, 16, 8};
  }
  return {};
}

Icon iconFor(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::changelog:
      return Icon::changelog;
    case DocumentKind::privacyPolicy:
      return Icon::privacyPolicy;
    case DocumentKind::licenceAgreement:
      return Icon::licenceAgreement;
    case DocumentKind::thirdPartyLicences:
      return Icon::thirdPartyLicences;
  }
  return Icon::about;
}

// A link without a scheme, such as a jump to a heading in the same document, gives an empty string
// here and is refused, as is a file address.
bool isWebAddress(const QUrl& address) {
  const QString scheme = address.scheme().toLower();
  return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
         scheme == QLatin1String("mailto");
}

// The markdown reader sizes headings relative to the body; a size adjustment left on a fragment
// keeps its pixel size from counting, so it goes, fragment by fragment (links and emphasis
// inside the heading stay).
void setFragmentsPixelSize(QTextDocument& document, const QTextBlock& block, int pixelSize) {
  QTextCursor cursor(&document);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    QTextCharFormat format = fragment.charFormat();
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    format.setProperty(QTextFormat::FontPixelSize, pixelSize);
    // The first call drops the old selection and the second extends a new one: a fragment at
    // position 10 with length 5 selects 10 to 15. setCharFormat replaces the whole format of that
    // range, which is why it starts from the fragment's own format.
    cursor.setPosition(fragment.position());
    cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
  }
}

}  // namespace

DocumentInfo documentInfo(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::changelog:
      return {QStringLiteral("Norvanta Pro Changelog"), "CHANGELOG.md"};
    case DocumentKind::privacyPolicy:
      return {QStringLiteral("Privacy Policy"), "PRIVACY_POLICY.md"};
    case DocumentKind::licenceAgreement:
      return {QStringLiteral("End User License Agreement"), "EULA.md"};
    case DocumentKind::thirdPartyLicences:
      return {QStringLiteral("Third Party Licenses"), "THIRD_PARTY_LICENSES.md"};
  }
  return {};
}

std::filesystem::path shippedDocumentsFolder() { return native::programLibraryFolder() / "docs"; }

// A window of 1000 x 800 gives 800 x 640. At 2000 wide, 1600 is cut to 1200, while the height has
// no upper limit.
QSize documentBodySize(QSize window) {
  return {std::min(static_cast<int>(window.width() * 0.8), widestBody_px),
          static_cast<int>(window.height() * 0.8)};
}

DocumentViewerDialog::DocumentViewerDialog(DocumentKind kind,
                                           const std::filesystem::path& documentsFolder,
                                           LinkOpener openLink, QWidget* window, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      window_(window),
      openLink_(std::move(openLink)),
      body_(new QTextBrowser) {
  const DocumentInfo info = documentInfo(kind);
  setObjectName(QStringLiteral("documentViewerDialog"));
  setWindowTitle(info.title);
  // The rule is tied to the object name set above; renaming the dialog there without changing it
  // here loses the background.
  setStyleSheet(QStringLiteral("QDialog#documentViewerDialog { background-color: #141414; }"));
  // Closing the viewer, also through reject, deletes it, so a pointer to it must not be kept
  // beyond that.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dialogTitleRow(*this, iconFor(kind), info.title).layout);
  if (kind == DocumentKind::changelog) {
    auto* note = new QLabel(QStringLiteral("Changelog contains changes for free and pro version."));
    note->setObjectName(QStringLiteral("changelogNote"));
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(Qt::AlignCenter);
    note->setFont(textFont(TextStyle::small));
    note->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(note);
  }

  body_->setObjectName(QStringLiteral("documentBody"));
  body_->setReadOnly(true);
  body_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // Links go to the desktop's browser, never into this view.
  body_->setOpenLinks(false);
  // With both settings off, a click still arrives as anchorClicked, which is handled below.
  body_->setOpenExternalLinks(false);
  body_->setFrameShape(QFrame::NoFrame);
  body_->document()->setDocumentMargin(bodyPadding_px);
  body_->setFont(textFont(TextStyle::small));
  QPalette palette = body_->palette();
  palette.setColor(QPalette::Base, QColor(0x14, 0x14, 0x14));
  palette.setColor(QPalette::Text, Qt::white);
  // An alpha of 51 out of 255 is 20 % opacity.
  palette.setColor(QPalette::Dark, QColor(255, 255, 255, 51));  // the horizontal rules
  body_->setPalette(palette);
  connect(body_, &QTextBrowser::anchorClicked, this, [this](const QUrl& address) {
    if (isWebAddress(address)) callGuarded("a document's link", openLink_, address);
  });
  layout->addWidget(body_, 0, Qt::AlignHCenter);
  loadDocumentText(documentsFolder / info.file);
}

void DocumentViewerDialog::loadDocumentText(const std::filesystem::path& file) {
  QFile document(QString::fromStdString(file.string()));
  // A document that cannot be read leaves the body empty; the installed-file check has said so.
  if (document.open(QIODevice::ReadOnly)) text_ = QString::fromUtf8(document.readAll());
  body_->setMarkdown(text_);
  styleDocument();
}

// Sorts each block into first-level heading, second-level heading, rule or other; the last kind
// gets its own format back unchanged. In the privacy policy a second-level heading gets 16 pixels
// above it and keeps the reader's font size; in the third-party licences it gets 32 pixels and a
// 25-pixel font.
void DocumentViewerDialog::styleDocument() {
  const ElementSpacing spacing = spacingFor(kind_);
  QTextCursor cursor(body_->document());
  for (QTextBlock block = body_->document()->begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    const int level = format.headingLevel();
    std::optional<int> pixelSize;
    if (level == 1) {
      format.setTopMargin(spacing.h1Above);
      pixelSize = headingPixelSize;
    } else if (level == 2) {
      format.setTopMargin(spacing.h2Above);
      if (kind_ == DocumentKind::thirdPartyLicences) pixelSize = secondHeadingPixelSize;
    } else if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
      format.setTopMargin(spacing.ruleAbove);
      format.setBottomMargin(spacing.ruleBelow);
    }
    // Without a selection, setBlockFormat acts on the block that holds the cursor, so the cursor
    // must be moved into this block first.
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
    if (pixelSize) setFragmentsPixelSize(*body_->document(), block, *pixelSize);
  }
}

void DocumentViewerDialog::showEvent(QShowEvent* event) {
  // Resizing the main window while the viewer is open leaves the body as it is until the next show
  // event. Without a main window the dialog's own size is the measure.
  body_->setFixedSize(documentBodySize(window_ ? window_->size() : size()));
  QDialog::showEvent(event);
}

}  // namespace nrv::ui
