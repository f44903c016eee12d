// The save dialog of a still export: no title and no suggested name, the export formats'
// extensions as its filter, modal to the window it opens over. It answers once, when the user
// picks a file or cancels, while the event loop runs on.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace nrv::ui {

// "Images (*.png *.jpg *.bmp *.jpeg *.gif *.tiff *.tga)"
QString exportNameFilter();

// Opens the dialog over `window`; answer hears the chosen path, or none when it was cancelled.
QFileDialog* openExportSaveDialog(QWidget* window,
                                  std::function<void(std::optional<std::filesystem::path>)> answer);

}  // namespace nrv::ui
