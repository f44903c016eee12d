/*
 * Builds and opens a save dialog that does not block its caller. openExportSaveDialog() returns at
 * once, and the user's choice arrives later through the `answer` function: fileSelected carries a
 * path, rejected carries none. Both signals go through one shared slot holding that function.
 */
#include "ui/dialogs/stills_browser/export_save_dialog.h"

#include "ui/controls/guarded_call.h"

#include "imaging/stills/export_format.h"

#include <QFileDialog>
#include <QStringList>

#include <memory>

namespace nrv::ui {

QString exportNameFilter() {
  QStringList patterns;
  for (std::string_view extension : imaging::exportDialogExtensions)
    patterns << QStringLiteral("*.") + QString::fromUtf8(extension.data(), extension.size());
  return QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QFileDialog* openExportSaveDialog(
    QWidget* window, std::function<void(std::optional<std::filesystem::path>)> answer) {
  auto* dialog = new QFileDialog(window);
  dialog->setObjectName(QStringLiteral("exportSaveDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(exportNameFilter());
  dialog->setWindowModality(Qt::WindowModal);
  // The dialog deletes itself when it closes, so the returned pointer must not be used after that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // One answer, whichever way the dialog ends.
  auto once = std::make_shared<std::function<void(std::optional<std::filesystem::path>)>>(
      std::move(answer));
  // The function is moved out and the slot nulled before the call, so a signal that arrives during
  // or after the answer finds nothing left in it.
  const auto give = [once](std::optional<std::filesystem::path> path) {
    auto take = std::move(*once);
    *once = nullptr;
    callGuarded("the export's save dialog", take, std::move(path));
  };
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [give](const QString& file) {
    give(std::filesystem::path(file.toStdString()));
  });
  QObject::connect(dialog, &QFileDialog::rejected, dialog, [give] { give(std::nullopt); });
  dialog->open();
  return dialog;
}

}  // namespace nrv::ui
