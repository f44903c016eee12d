// The icon button that opens a folder in the desktop's file manager. It is enabled only when
// the folder exists at the time it is given; pressing it starts "xdg-open" with the path as
// its one argument, never through a shell, and does not wait for it.
#pragma once

#include <QStringList>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace nrv::ui {

class OpenFolderButton : public QToolButton {
  Q_OBJECT

 public:
  // Starts a program with its arguments and does not wait; by default QProcess::startDetached.
  using Launcher = std::function<void(const QString& program, const QStringList& arguments)>;

  explicit OpenFolderButton(QWidget* parent = nullptr, Launcher launch = {});

  void setFolder(std::optional<std::filesystem::path> folder);
  const std::optional<std::filesystem::path>& folder() const { return folder_; }

 private:
  void open();

  Launcher launch_;
  std::optional<std::filesystem::path> folder_;
};

}  // namespace nrv::ui
