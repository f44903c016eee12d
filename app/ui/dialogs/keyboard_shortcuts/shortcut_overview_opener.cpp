/*
 * Keeps at most one overview dialog and mirrors its life in the shared UI state. Opening sets the
 * flag, and the dialog's finished signal clears it, by whichever route the dialog was closed. The
 * dialog deletes itself after closing, which turns the QPointer null, and isOpen() reports that
 * pointer.
 */
#include "ui/dialogs/keyboard_shortcuts/shortcut_overview_opener.h"

#include "ui/dialogs/keyboard_shortcuts/keyboard_shortcuts_dialog.h"

#include "core/crash/crash_reporter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nrv::ui {

ShortcutOverviewOpener::ShortcutOverviewOpener(QWidget* window,
                                               core::Observable<core::UIState>& uiState,
                                               QObject* parent)
    : QObject(parent), window_(window), uiState_(uiState) {}

ShortcutOverviewOpener::~ShortcutOverviewOpener() {
  if (dialog_) {
    // Cut off first, so no signal from the dialog can call back into this opener while it is being
    // destroyed.
    dialog_->disconnect(this);
    delete dialog_;
  }
}

bool ShortcutOverviewOpener::isOpen() const { return dialog_ != nullptr; }

KeyboardShortcutsDialog* ShortcutOverviewOpener::dialog() const { return dialog_; }

void ShortcutOverviewOpener::toggleShortcutOverview() {
  if (dialog_) {
    dialog_->reject();
    return;
  }
  openShortcutOverview();
}

void ShortcutOverviewOpener::openShortcutOverview() {
  // The flag counts as well as the pointer: if the UI state already says the overview is shown, no
  // dialog is made.
  if (dialog_ || uiState_.value().showKeyboardShortcuts) {
    return;
  }
  const int available = window_ != nullptr
                            ? window_->width()
                            : QGuiApplication::primaryScreen()->availableSize().width();
  auto* dialog = new KeyboardShortcutsDialog(available, window_);
  // Qt defers this deletion to the event loop, so dialog_ stays set for a moment after finished
  // has cleared the flag.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this] {
    core::addBreadcrumb(std::nullopt, "ui.interaction", "Closed keyboard shortcuts");
    setShown(false);
  });
  dialog_ = dialog;
  setShown(true);
  core::addBreadcrumb(std::nullopt, "ui.interaction", "Opening keyboard shortcuts");
  dialog->open();
}

void ShortcutOverviewOpener::setShown(bool shown) {
  uiState_.update([shown](core::UIState next) {
    next.showKeyboardShortcuts = shown;
    return next;
  });
}

}  // namespace nrv::ui
