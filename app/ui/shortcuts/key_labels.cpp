/*
 * Turns keys into the text shown for them. keyLabel tries a fixed list of names first, then the
 * character itself, then Qt's portable name. The other two functions build on it: one joins labels
 * into a bracketed suffix for a tooltip, the other makes one string per key cap. Nothing here
 * keeps state, so calls can come in any order.
 */
#include "ui/shortcuts/key_labels.h"

#include <QKeySequence>

namespace nrv::ui {
namespace {

// Qt's own short forms ("Del", "Esc", "PgUp") are not what the interface shows.
QString namedKey(Qt::Key key) {
  switch (key) {
    case Qt::Key_Delete:
      return QStringLiteral("Delete");
    case Qt::Key_Escape:
      return QStringLiteral("Escape");
    case Qt::Key_Space:
      return QStringLiteral("Space");
    case Qt::Key_Backspace:
      return QStringLiteral("Backspace");
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("Enter");
    case Qt::Key_Insert:
      return QStringLiteral("Insert");
    case Qt::Key_PageUp:
      return QStringLiteral("Page Up");
    case Qt::Key_PageDown:
      return QStringLiteral("Page Down");
    case Qt::Key_Left:
      return QStringLiteral("Arrow Left");
    case Qt::Key_Right:
      return QStringLiteral("Arrow Right");
    case Qt::Key_Up:
      return QStringLiteral("Arrow Up");
    case Qt::Key_Down:
      return QStringLiteral("Arrow Down");
    default:
      return {};
  }
}

// Qt gives printable ASCII keys the values of their characters, so a key in this range can be cast
// straight to a QChar: Qt::Key_5 is 0x35, which is "5".
bool isCharacterKey(Qt::Key key) { return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde; }

}  // namespace

QString keyLabel(Qt::Key key) {
  // The names must be tried before the character range: Space lies in that range too and would
  // come out as a blank.
  if (const QString named = namedKey(key); !named.isEmpty()) {
    return named;
  }
  if (isCharacterKey(key)) {
    return QString(QChar(static_cast<char16_t>(key))).toUpper();
  }
  if (key == Qt::Key_unknown) {
    return {};
  }
  // PortableText does not depend on the application's translation, so F1 stays "F1" everywhere.
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString shortcutTooltipText(const QString& label, std::span<const Qt::Key> keys) {
  if (keys.empty()) {
    return label;
  }
  QStringList names;
  for (Qt::Key key : keys) {
    names << keyLabel(key);
  }
  return label + QStringLiteral(" [") + names.join(QStringLiteral(" + ")) + QStringLiteral("]");
}

QStringList keyCapTexts(const ShortcutActivator& activator) {
  QStringList caps;
  if (activator.ctrl) caps << QStringLiteral("ctrl");
  if (activator.shift) caps << QStringLiteral("⇧");
  if (activator.alt) caps << QStringLiteral("alt");
  switch (activator.key) {
    case Qt::Key_Right:
      caps << QStringLiteral("→");
      break;
    case Qt::Key_Left:
      caps << QStringLiteral("←");
      break;
    case Qt::Key_Up:
      caps << QStringLiteral("↑");
      break;
    case Qt::Key_Down:
      caps << QStringLiteral("↓");
      break;
    case Qt::Key_Delete:
      caps << QStringLiteral("⌫");
      break;
    default:
      caps << keyLabel(activator.key);
      break;
  }
  return caps;
}

}  // namespace nrv::ui
