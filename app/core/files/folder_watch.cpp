/*
 * Turns a burst of directory notices into one call of the owner. A notice starts a single-shot
 * timer, and the owner is called when the timer runs out; dropping the folders also stops a
 * pending timer.
 */
#include "core/files/folder_watch.h"

#include "core/crash/error_reporting.h"

namespace nrv::core {

FolderWatch::FolderWatch(std::function<void()> changed, std::chrono::milliseconds settle,
                         QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
  settle_.setSingleShot(true);
  settle_.setInterval(settle);
  // Starting a running timer restarts it: with a 100 ms interval, notices at 0 and 60 ms give one
  // call at about 160 ms.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
  connect(&settle_, &QTimer::timeout, this, [this] {
    // An exception must not travel through Qt's event loop, so it ends here as a report.
    try {
      if (changed_) changed_();
    } catch (...) {
      reportUncaught("FolderWatch", std::current_exception());
    }
  });
}

void FolderWatch::watch(const std::vector<std::filesystem::path>& folders) {
  QStringList wanted;
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
      wanted.push_back(QString::fromStdString(folder.string()));
  }
  const QStringList watched = watcher_.directories();
  // Only the differences are applied, so a folder in both lists stays watched without a gap.
  for (const QString& path : watched) {
    if (!wanted.contains(path)) watcher_.removePath(path);
  }
  for (const QString& path : wanted) {
    if (!watched.contains(path)) watcher_.addPath(path);
  }
}

void FolderWatch::clear() {
  const QStringList watched = watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  settle_.stop();
}

std::vector<std::filesystem::path> FolderWatch::folders() const {
  std::vector<std::filesystem::path> folders;
  for (const QString& path : watcher_.directories()) folders.emplace_back(path.toStdString());
  return folders;
}

}  // namespace nrv::core
