/*
 * Passes the stored folder to a replaceable launcher on a click; setFolder decides whether the
 * button is enabled, and a folder created or removed later changes that only at the next
 * setFolder.
 */
#include "ui/controls/open_folder_button.h"

#include "ui/theme/icons.h"

#include <QProcess>

namespace nrv::ui {

OpenFolderButton::OpenFolderButton(QWidget* parent, Launcher launch)
    : QToolButton(parent), launch_(std::move(launch)) {
  if (!launch_) {
    launch_ = [](const QString& program, const QStringList& arguments) {
      QProcess::startDetached(program, arguments);  // its outcome is not awaited
    };
  }
  setToolTip(QStringLiteral("Open Folder in Explorer"));
  setIcon(QIcon(iconPixmap(Icon::openFolder, 20, Qt::white, devicePixelRatioF())));
  setAutoRaise(true);
  setEnabled(false);
  connect(this, &QToolButton::clicked, this, [this] { open(); });
}

void OpenFolderButton::setFolder(std::optional<std::filesystem::path> folder) {
  folder_ = std::move(folder);
  std::error_code error;
  // With an error code is_directory does not throw: a path that cannot be examined just disables
  // the button.
  setEnabled(folder_ && std::filesystem::is_directory(*folder_, error));
}

void OpenFolderButton::open() {
  if (folder_) launch_(QStringLiteral("xdg-open"), {QString::fromStdString(folder_->string())});
}

}  // namespace nrv::ui
