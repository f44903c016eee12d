/*
 * Builds the whole dialog in its constructor as one column: title row, logo, credits, version
 * table, trademark notices and a row of document buttons. Text goes through small helpers that
 * make selectable plain labels, and pairs of labels are centred by the same row builder. After
 * construction the only behaviour left is passing a clicked document kind to the handler given by
 * the owner; documentButton finds a button by its kind.
 */
#include "ui/dialogs/information/about_dialog.h"

#include "ui/assets/asset_paths.h"
#include "ui/controls/guarded_call.h"
#include "ui/dialogs/information/dialog_title_row.h"
#include "ui/theme/text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int creditPixelSize = 16;
constexpr int gap_px = 16;
constexpr int entryIcon_px = 25;

QLabel* selectableText(const QString& text, const QFont& font) {
  auto* label = new QLabel(text);
  // Plain text is set explicitly because QLabel otherwise guesses, and a value that looks like
  // markup would be rendered as such.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white;"));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// The bytes are read as UTF-8.
QString fromStd(const std::string& text) { return QString::fromStdString(text); }

QWidget* ndiTrademarkLine() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // The gap between the two parts is the leading space of the second string, so no layout spacing
  // is added.
  layout->setSpacing(0);
  QFont bold = textFont(TextStyle::base, 20);
  bold.setBold(true);
  layout->addStretch(1);
  layout->addWidget(selectableText(QStringLiteral("NDI®"), bold));
  layout->addWidget(selectableText(QStringLiteral(" is a registered trademark of Vizrt NDI AB"),
                                   textFont(TextStyle::small, 14)));
  layout->addStretch(1);
  return row;
}

}  // namespace

// Centres a label and its value as a pair by putting equal stretches on both sides. The returned
// row has no parent yet; adding it to a layout gives it an owner. The fixed object names are the
// same in all rows, so a lookup by name has to start from one row.
QWidget* labelValueRow(const QString& label, const QString& value, int pixelSize) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("labelValueRow"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addStretch(1);
  QLabel* labelText = selectableText(label, textFont(TextStyle::small, pixelSize));
  labelText->setObjectName(QStringLiteral("label"));
  QLabel* valueText = selectableText(value, textFont(TextStyle::base, pixelSize));
  valueText->setObjectName(QStringLiteral("value"));
  layout->addWidget(labelText);
  layout->addWidget(valueText);
  layout->addStretch(1);
  return row;
}

AboutDialog::AboutDialog(const core::BuildInfo& build,
                         std::function<void(DocumentKind)> openDocument, QWidget* parent)
    : QDialog(parent), openDocument_(std::move(openDocument)) {
  // The style sheet below selects the dialog by this name; changing one without the other loses
  // the dark background.
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(QStringLiteral("About Norvanta Pro"));
  setStyleSheet(
      QStringLiteral("QDialog#aboutDialog { background-color: #141414; }"
                     "QPushButton { color: white; background: transparent; border: none;"
                     " padding: 6px; }"
                     "QPushButton:hover { background-color: rgba(255, 255, 255, 31); }"));
  // Closing destroys the dialog, so it must be created with new, and a plain pointer kept by the
  // owner dangles afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* column = new QVBoxLayout(this);
  column->addLayout(
      dialogTitleRow(*this, Icon::about, QStringLiteral("About Norvanta Pro")).layout);

  auto* logo = new QLabel;
  logo->setObjectName(QStringLiteral("aboutLogo"));
  const QPixmap picture(assets::whiteLogo());
  // Only the width is given; the height follows from the picture's proportions.
  logo->setPixmap(picture.scaledToWidth(logoWidth_px, Qt::SmoothTransformation));
  logo->setAlignment(Qt::AlignCenter);
  column->addWidget(logo);

  column->addWidget(labelValueRow(QStringLiteral("Designed and developed by: "),
                                  QStringLiteral("The Norvanta team, \"Kestrova\""),
                                  creditPixelSize));
  column->addWidget(labelValueRow(QStringLiteral("Idea, testing and technical consulting: "),
                                  QStringLiteral("The Norvanta Pro beta testers"),
                                  creditPixelSize));
  column->addSpacing(gap_px);
  // Tells how the Qt library in use was built, which can differ from the build type of the
  // application itself.
  const QString toolkitChannel =
      QLibraryInfo::isDebugBuild() ? QStringLiteral("debug") : QStringLiteral("release");
  // The rows appear in the order of this table.
  const std::pair<QString, QString> versions[] = {
      {QStringLiteral("Version: "), fromStd(build.appVersion)},
      {QStringLiteral("Build: "), fromStd(build.sourceCommit)},
      {QStringLiteral("Framework Version:"), fromStd(build.toolkitVersion)},
      {QStringLiteral("Framework Channel:"), toolkitChannel},
      {QStringLiteral("Framework Commit"), fromStd(build.toolkitRevision)},
      {QStringLiteral("Language Version:"), fromStd(build.runtimeVersion)},
  };
  for (const auto& [label, value] : versions)
    column->addWidget(labelValueRow(label, value, versionPixelSize));

  column->addSpacing(gap_px);
  QLabel* notice = selectableText(
      QStringLiteral("Norvanta Pro and its developer Kestrova are not affiliated to\n"
                     "NewTek or the Vizrt Group, but use their NDI® technology\n"
                     "under its licence."),
      textFont(TextStyle::small, 14));
  // Centres the lines within the label, which the line breaks in the text would otherwise leave
  // aligned to the left.
  notice->setAlignment(Qt::AlignCenter);
  column->addWidget(notice);
  column->addSpacing(gap_px);
  column->addWidget(ndiTrademarkLine());
  column->addSpacing(gap_px);

  auto* entries = new QHBoxLayout;
  const std::pair<DocumentKind, QString> documents[] = {
      {DocumentKind::privacyPolicy, QStringLiteral("Privacy Policy")},
      {DocumentKind::licenceAgreement, QStringLiteral("EULA")},
      {DocumentKind::thirdPartyLicences, QStringLiteral("Third Party Licenses")},
  };
  for (const auto& [kind, text] : documents) {
    auto* button = new QPushButton(text);
    // The last icon is also the fallback, so a new document kind needs its own branch here to
    // avoid showing the licences icon.
    const Icon icon = kind == DocumentKind::privacyPolicy      ? Icon::privacyPolicy
                      : kind == DocumentKind::licenceAgreement ? Icon::licenceAgreement
                                                               : Icon::thirdPartyLicences;
    // Rendered for the pixel ratio the dialog has during construction, so the icon has enough
    // pixels on a scaled screen.
    button->setIcon(QIcon(iconPixmap(icon, entryIcon_px, Qt::white, devicePixelRatioF())));
    button->setIconSize(QSize(entryIcon_px, entryIcon_px));
    // The kind is copied into the handler because the loop variable is gone by the time of a
    // click. Using the dialog as context ends the connection with it.
    connect(button, &QPushButton::clicked, this, [this, kind = kind] {
      callGuarded("the About dialog's document entry", openDocument_, kind);
    });
    entries->addWidget(button, 1);  // three equal widths
    // These pointers do not own the buttons.
    documentButtons_.emplace_back(kind, button);
  }
  // Joining the column makes the dialog the parent of the buttons, which had none until now.
  column->addLayout(entries);
}

// Searches the pairs recorded by the constructor and returns null for a kind that has no button,
// so callers must check the result.
QPushButton* AboutDialog::documentButton(DocumentKind kind) const {
  for (const auto& [each, button] : documentButtons_)
    if (each == kind) return button;
  return nullptr;
}

}  // namespace nrv::ui
