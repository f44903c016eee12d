/*
 * Creates one QShortcut for each chosen table entry on a host widget and routes the activations to
 * a single handler. The constructors differ only in which entries they pass to bind, which
 * connects the shortcut to trigger with the entry's intent. trigger looks at the focus at the
 * moment of activation, so a focus change needs no rebinding.
 */
#include "ui/shortcuts/shortcut_bindings.h"

#include "ui/controls/guarded_call.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace nrv::ui {
namespace {

// With all flags false the sequence is the bare key. QShortcut matches modifiers too, so a binding
// on Z does not answer to Shift+Z.
QKeySequence sequenceOf(const ShortcutActivator& activator) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ControlModifier, activator.ctrl);
  modifiers.setFlag(Qt::ShiftModifier, activator.shift);
  modifiers.setFlag(Qt::AltModifier, activator.alt);
  modifiers.setFlag(Qt::MetaModifier, activator.meta);
  return QKeySequence(QKeyCombination(modifiers, activator.key));
}

}  // namespace

bool isTextEntry(const QWidget* widget) {
  // qobject_cast passes null through, so a null widget gives false. trigger relies on this when
  // nothing has the focus.
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

void focusDialogWhenShown(QWidget* dialog) {
  // The dialog is also the timer's context object: if it is destroyed before the event loop gets
  // here, the call is dropped and the captured pointer is not used.
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->activateWindow();
    dialog->setFocus(Qt::ActiveWindowFocusReason);
  });
}

ShortcutBindings::ShortcutBindings(QWidget* host, Handler handler)
    : QObject(host), handler_(std::move(handler)) {
  for (const ShortcutEntry& entry : shortcutTable()) {
    bind(host, entry);
  }
}

ShortcutBindings::ShortcutBindings(QWidget* host, Handler handler,
                                   const std::vector<ShortcutIntent>& intents)
    : QObject(host), handler_(std::move(handler)) {
  for (const ShortcutEntry& entry : shortcutTable()) {
    if (std::find(intents.begin(), intents.end(), entry.intent) != intents.end()) {
      bind(host, entry);
    }
  }
}

void ShortcutBindings::bind(QWidget* host, const ShortcutEntry& entry) {
  // The host owns the shortcut as its parent; shortcuts_ only keeps plain pointers.
  auto* shortcut = new QShortcut(sequenceOf(entry.activator), host);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(true);  // a held key repeats its action, as the key does
  shortcut->setObjectName(entry.label);
  connect(shortcut, &QShortcut::activated, this,
          [this, intent = entry.intent] { trigger(intent); });
  shortcuts_.push_back(shortcut);
}

void ShortcutBindings::trigger(ShortcutIntent intent) {
  if (isTextEntry(QApplication::focusWidget())) {
    return;
  }
  callGuarded("a keyboard shortcut", handler_, intent);
}

}  // namespace nrv::ui
