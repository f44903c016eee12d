#pragma once
// The log panel: every entry the log service keeps, oldest first, one coloured line each
// ("[LEVEL] [TAG] [HH:MM:SS] message"), with filters by level and by module, a button that
// opens the logs folder and a close button. Log text is only ever shown as plain text. The
// lines are rebuilt after new entries while the panel is shown, at most every 100 ms.
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/events/event_bus.h"
#include "core/log/log_types.h"
#include "core/observable/observable.h"
#include "core/state/ui_state.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace nrv::core {
class LogService;
}

namespace nrv::ui {

// Opens a folder in the desktop's file manager: xdg-open with the path as its one argument.
// False when it could not be started.
bool openFolderInFileManager(const std::filesystem::path& folder);

class LogViewer : public QWidget {
  Q_OBJECT

 public:
  using OpenFolder = std::function<bool(const std::filesystem::path&)>;

  LogViewer(core::LogService& log, core::Observable<core::UIState>& uiState,
            OpenFolder openFolder = openFolderInFileManager, QWidget* parent = nullptr);
  ~LogViewer() override;

  // Lists the entries again now (normally done after new entries, while shown).
  void rebuild();

  void setLevelShown(core::LogLevel level, bool shown);
  // None: every module.
  void setModuleFilter(std::optional<core::LogServices> module);

  QPlainTextEdit* body() const { return body_; }
  QPushButton* openFolderButton() const { return openFolder_button_; }
  QPushButton* closeButton() const { return close_button_; }
  QPushButton* levelButton(core::LogLevel level) const;
  QComboBox* moduleFilter() const { return module_filter_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void scheduleRebuild();

  core::LogService& log_;
  core::Observable<core::UIState>& uiState_;
  OpenFolder openFolder_;
  QPushButton* openFolder_button_;
  QPushButton* close_button_;
  std::array<QPushButton*, core::kAllLogLevels.size()> level_buttons_{};
  QComboBox* module_filter_;
  QPlainTextEdit* body_;
  QTimer* rebuild_timer_;
  core::EventHandler log_added_;
};

}  // namespace nrv::ui
