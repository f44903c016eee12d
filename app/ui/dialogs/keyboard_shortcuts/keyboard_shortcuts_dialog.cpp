/*
 * Builds the whole overview in the constructor: the content width and the column count are settled
 * first, then each table entry becomes one fixed-width cell of a grid filled row by row. The
 * column count is not worked out again later. The close button and the shortcut both end in
 * reject(), so a listener on the finished signal hears of either in the same way.
 */
#include "ui/dialogs/keyboard_shortcuts/keyboard_shortcuts_dialog.h"

#include "ui/dialogs/keyboard_shortcuts/key_cap.h"
#include "ui/shortcuts/key_labels.h"
#include "ui/shortcuts/shortcut_bindings.h"
#include "ui/shortcuts/shortcut_table.h"
#include "ui/theme/text_styles.h"
#include "ui/toolbar/toolbar_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int kPadding_px = 16;
constexpr int kWideContent_px = 700;
constexpr int kEntryIcon_px = 25;
constexpr QColor kCloseGrey{0x9E, 0x9E, 0x9E};

// Plain text keeps Qt from reading a label as rich text if it holds markup characters. The label
// has no parent until a layout places it in a widget.
QLabel* whiteText(const QString& text, const QFont& font) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

QLabel* iconLabel(Icon icon) {
  auto* label = new QLabel;
  label->setPixmap(iconPixmap(icon, kEntryIcon_px, Qt::white, label->devicePixelRatioF()));
  label->setFixedSize(kEntryIcon_px, kEntryIcon_px);
  return label;
}

}  // namespace

int KeyboardShortcutsDialog::columnsFor(int contentWidth_px) {
  return contentWidth_px >= kWideContent_px ? 3 : 2;
}

// columns_ is computed from contentWidth_px_, so the two members must stay declared in that order.
// The lower bound of 1 keeps the width positive when half the available width comes to 0.
KeyboardShortcutsDialog::KeyboardShortcutsDialog(int availableWidth_px, QWidget* parent)
    : QDialog(parent),
      contentWidth_px_(std::max(1, availableWidth_px / 2)),
      columns_(columnsFor(contentWidth_px_)),
      close_(new ToolbarButton) {
  setObjectName(QStringLiteral("keyboardShortcutsDialog"));
  setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
  setFocusPolicy(Qt::StrongFocus);
  setStyleSheet(QStringLiteral("QDialog#keyboardShortcutsDialog { background-color: #141414; }"));

  auto* title = whiteText(QStringLiteral("Keyboard Shortcuts"), textFont(TextStyle::base));
  title->setAlignment(Qt::AlignCenter);
  ToolbarButtonState closeState{.tooltip = {}, .icon = Icon::close};
  closeState.inactiveColour = kCloseGrey;
  close_->setState(closeState);
  connect(close_, &QAbstractButton::clicked, this, &QDialog::reject);
  auto* titleRow = new QHBoxLayout;
  titleRow->addSpacing(close_->sizeHint().width());  // keeps the title centred
  titleRow->addWidget(title, 1);
  titleRow->addWidget(close_);

  auto* content = new QWidget;
  content->setFixedWidth(contentWidth_px_);
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // Integer division drops the remainder: 800 pixels in three columns give entries of 266, with 2
  // pixels left over.
  const int entryWidth = contentWidth_px_ / columns_;
  const auto table = shortcutTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    QWidget* entry = buildEntry(entryWidth, i);
    // The quotient is the row and the remainder the column, both from 0: with three columns, entry
    // 7 lands in row 2, column 1.
    grid->addWidget(entry, static_cast<int>(i) / columns_, static_cast<int>(i) % columns_);
    entries_.push_back(entry);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPadding_px, kPadding_px, kPadding_px, kPadding_px);
  layout->addLayout(titleRow);
  layout->addWidget(content);

  // Only the toggle intent is listed here, so the callback ignores its argument and closes.
  new ShortcutBindings(this, [this](ShortcutIntent) { reject(); },
                       {ShortcutIntent::toggleShortcutOverview});
}

void KeyboardShortcutsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  focusDialogWhenShown(this);  // H closes it again
}

QWidget* KeyboardShortcutsDialog::buildEntry(int entryWidth_px, std::size_t index) {
  const ShortcutEntry& shortcut = shortcutTable()[index];
  auto* entry = new QWidget;
  entry->setObjectName(QStringLiteral("shortcutEntry"));
  entry->setFixedWidth(entryWidth_px);
  auto* row = new QHBoxLayout(entry);
  row->setContentsMargins(4, 4, 4, 4);
  const QStringList caps = keyCapTexts(shortcut.activator);
  // A plus sign goes before each cap but the first, so a single key gets none and three keys get
  // two.
  for (qsizetype c = 0; c < caps.size(); ++c) {
    if (c > 0) {
      row->addWidget(whiteText(QStringLiteral("+"), textFont(TextStyle::small)));
    }
    row->addWidget(new KeyCap(caps[c]));
  }
  row->addWidget(iconLabel(shortcut.icon));
  // This must stay the last label added to the entry: the tests find the description as the last
  // QLabel child.
  auto* label = whiteText(shortcut.label, textFont(TextStyle::small));
  label->setWordWrap(true);
  row->addWidget(label, 1);
  return entry;
}

}  // namespace nrv::ui
