// Follows folders on disk: an entry added to, removed from or renamed in any of the folders
// watched calls the owner back once the burst of changes has settled, so a copy of many files
// (or one written in several steps) costs one new listing. UI thread only.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace nrv::core {

class FolderWatch : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds defaultSettle{100};

  explicit FolderWatch(std::function<void()> changed,
                       std::chrono::milliseconds settle = defaultSettle, QObject* parent = nullptr);

  // Replaces the folders followed; folders that do not exist are left out.
  void watch(const std::vector<std::filesystem::path>& folders);
  // Follows nothing any more; a change already reported is not delivered.
  void clear();
  std::vector<std::filesystem::path> folders() const;

 private:
  QFileSystemWatcher watcher_;
  QTimer settle_;
  std::function<void()> changed_;
};

}  // namespace nrv::core
