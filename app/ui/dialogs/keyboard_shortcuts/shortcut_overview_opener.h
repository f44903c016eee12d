#pragma once
// Opens and closes the keyboard-shortcuts overview over the main window and keeps the UI state's
// showKeyboardShortcuts flag set exactly while it is open.
#include "core/observable/observable.h"
#include "core/state/ui_state.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace nrv::ui {

class KeyboardShortcutsDialog;

class ShortcutOverviewOpener : public QObject {
  Q_OBJECT

 public:
  ShortcutOverviewOpener(QWidget* window, core::Observable<core::UIState>& uiState,
                         QObject* parent = nullptr);
  ~ShortcutOverviewOpener() override;

  // The H key: opens the overview, or closes the open one.
  void toggleShortcutOverview();
  // The settings menu's entry: opens it unless it is open.
  void openShortcutOverview();
  bool isOpen() const;
  KeyboardShortcutsDialog* dialog() const;

 private:
  void setShown(bool shown);

  QWidget* window_;
  core::Observable<core::UIState>& uiState_;
  QPointer<KeyboardShortcutsDialog> dialog_;
};

}  // namespace nrv::ui
