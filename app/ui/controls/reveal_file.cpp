/*
 * Tries the session bus first and falls back to opening the parent folder; both steps are
 * functions in a FileRevealer, so a caller can replace them.
 */
#include "ui/controls/reveal_file.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QUrl>

namespace nrv::ui {
namespace {

const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");

bool showOverSessionBus(const QString& fileUrl) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // A failed query also reads as false here, which leads to the fallback.
  if (!bus.isConnected() || bus.interface() == nullptr ||
      !bus.interface()->isServiceRegistered(fileManagerService).value())
    return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      fileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), fileManagerService,
      QStringLiteral("ShowItems"));
  call << QStringList{fileUrl} << QString();
  // True means only that the message was queued, not that the file was shown.
  return bus.send(call);  // the file manager's answer is not awaited
}

}  // namespace

FileRevealer desktopFileRevealer() {
  return {showOverSessionBus, [](const QString& program, const QStringList& arguments) {
            QProcess::startDetached(program, arguments);
          }};
}

std::filesystem::path normalisedPath(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  // absolute() returns an empty path on failure; the path as given is used then.
  if (absolute.empty()) absolute = path;
  // Works on the text alone, so symbolic links are not resolved. "/a/./b/../c/" becomes "/a/c/"
  // here and "/a/c" below, while "/" has no relative part and stays.
  std::filesystem::path normal = absolute.lexically_normal();
  // "/a/b/" names the folder b; its trailing separator is redundant too.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

void revealInFileManager(const std::filesystem::path& file, const FileRevealer& revealer) {
  const std::filesystem::path normal = normalisedPath(file);
  const QString local = QString::fromStdString(normal.string());
  // An empty showItem counts as a refusal, and so does false.
  if (revealer.showItem && revealer.showItem(QUrl::fromLocalFile(local).toString())) return;
  if (revealer.launch)
    revealer.launch(QStringLiteral("xdg-open"),
                    {QString::fromStdString(normal.parent_path().string())});
}

}  // namespace nrv::ui
