#pragma once
// Binds shortcut keys on a widget to the actions of their intents. A binding works while the
// widget is visible in the active window (the main screen's working layout is visible only while
// the application runs, so no shortcut acts during start-up or shutdown). Keys must be pressed
// without modifiers; a held key fires again on each auto-repeat; while a text field has the focus
// no shortcut fires, so typing only types.
#include "ui/shortcuts/shortcut_table.h"

#include <QObject>

#include <functional>
#include <vector>

class QShortcut;
class QWidget;

namespace nrv::ui {

class ShortcutBindings : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(ShortcutIntent)>;

  // Binds every entry of the table on `host` (which then owns the bindings).
  ShortcutBindings(QWidget* host, Handler handler);
  // Binds only the entries of `intents`.
  ShortcutBindings(QWidget* host, Handler handler, const std::vector<ShortcutIntent>& intents);

  std::size_t size() const { return shortcuts_.size(); }

 private:
  void bind(QWidget* host, const ShortcutEntry& entry);
  void trigger(ShortcutIntent intent);

  Handler handler_;
  std::vector<QShortcut*> shortcuts_;
};

// A focused widget that takes typed text (line edits, text edits, spin boxes).
bool isTextEntry(const QWidget* widget);

// Activates a dialog that has just been shown and gives the focus to the dialog itself (not its
// first field), so that its own shortcuts answer at once. Runs once the show has been handled:
// some window systems activate a new window only after that.
void focusDialogWhenShown(QWidget* dialog);

}  // namespace nrv::ui
