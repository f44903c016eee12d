#pragma once
// How keys are named to the user: in shortcut tooltips ("Disable Overlay [Delete]") and on the
// key caps of the shortcuts overview ("⌫").
#include "ui/shortcuts/shortcut_table.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <span>

namespace nrv::ui {

// A character key in upper case ("Z"), else the key's standard name ("F1", "Delete", "Escape",
// "Space"); empty for a key that has no name.
QString keyLabel(Qt::Key key);

// "<label> [<key> + <key>]", or the label alone for no keys.
QString shortcutTooltipText(const QString& label, std::span<const Qt::Key> keys);

// The caps the overview draws for an activator, in order: "ctrl", "⇧", "alt", then the key (the
// arrows as "→" "←" "↑" "↓", Delete as "⌫", else its label).
QStringList keyCapTexts(const ShortcutActivator& activator);

}  // namespace nrv::ui
