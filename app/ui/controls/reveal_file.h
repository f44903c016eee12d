// Shows a file in the desktop's file manager with the file selected. The common Linux file
// managers offer that through D-Bus (org.freedesktop.FileManager1, ShowItems); where none
// answers there, the file's folder is opened with "xdg-open", the folder as its one argument,
// never through a shell. Neither is awaited.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

namespace nrv::ui {

struct FileRevealer {
  // Asks the file manager over the session bus to show the file (a file:// address); false
  // when no file manager offers the interface. By default the real session bus.
  std::function<bool(const QString& fileUrl)> showItem;
  // Starts a program with its arguments and does not wait; by default QProcess::startDetached.
  std::function<void(const QString& program, const QStringList& arguments)> launch;
};

FileRevealer desktopFileRevealer();

// The absolute path without redundant separators, "." and ".." parts.
std::filesystem::path normalisedPath(const std::filesystem::path& path);

void revealInFileManager(const std::filesystem::path& file,
                         const FileRevealer& revealer = desktopFileRevealer());

}  // namespace nrv::ui
