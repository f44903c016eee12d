/*
 * Builds a column of flat buttons from a table whose rows give text, optional icon, tooltip with
 * its wait, and the action to run. The constructor makes a button of each row through entryButton
 * and records it in entries_ in table order, so a button's index there is its row in the table.
 * Link rows wrap the caller's opener through linkPress; the changelog and About rows run the
 * caller's callbacks. Nothing here closes the menu: that is left to the callbacks and the owner.
 */
#include "ui/dialogs/information/help_menu.h"

#include "ui/controls/guarded_call.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/theme/icons.h"
#include "ui/theme/text_styles.h"
#include "ui/toolbar/toolbar_button.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

namespace nrv::ui {
namespace {

constexpr int entryIcon_px = 25;
constexpr int noDelay_ms = 0;

// Without an icon the button shows text alone; with an empty tooltip no tooltip object is made and
// the wait is ignored.
struct Entry {
  QString text;
  std::optional<Icon> icon;
  QString tooltip;
  int tooltipWait_ms;
  std::function<void()> press;
};

// A link entry opens its fixed address, and nothing when that address does not parse.
std::function<void()> linkPress(const LinkOpener& open, const QUrl& address) {
  // Both are captured by value, because `open` refers to the constructor's parameter, which is
  // gone by the time an entry is pressed.
  return [open, address] {
    if (address.isValid() && !address.isRelative()) callGuarded("a help link", open, address);
  };
}

QPushButton* entryButton(const Entry& entry) {
  auto* button = new QPushButton(entry.text);
  button->setObjectName(QStringLiteral("helpMenuEntry"));
  button->setFont(textFont(TextStyle::small, 16));
  button->setCursor(Qt::PointingHandCursor);
  if (entry.icon) {
    button->setIcon(QIcon(iconPixmap(*entry.icon, entryIcon_px, Qt::white, 1.0)));
    button->setIconSize(QSize(entryIcon_px, entryIcon_px));
  }
  button->setStyleSheet(QStringLiteral(
      "QPushButton { color: white; background: transparent; border: none; text-align: left;"
      " padding: 8px 12px; }"
      "QPushButton:hover { background-color: rgba(255, 255, 255, 31); }"));
  if (!entry.tooltip.isEmpty()) {
    auto* tooltip = new ShortcutTooltip(button, entry.tooltipWait_ms);
    tooltip->setText(entry.tooltip);
  }
  // The action is copied into the connection, since the entries live in an array local to the
  // constructor.
  QObject::connect(button, &QPushButton::clicked, button,
                   [press = entry.press] { callGuarded("a help menu entry", press); });
  return button;
}

}  // namespace

HelpMenu::HelpMenu(HelpMenuActions actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("helpMenu"));
  setFixedWidth(width_px);
  const LinkOpener& open = actions.openLink;
  const Entry entries[] = {
      {QStringLiteral("Changelog"), Icon::changelog, QStringLiteral("Display Changelog"),
       noDelay_ms, actions.openChangelog},
      {QStringLiteral("Documentation"), Icon::documentation, documentationAddress().toString(),
       kToolbarTooltipWait_ms, linkPress(open, documentationAddress())},
      {QStringLiteral("Chat\nSupport\nNews"), Icon::community, communityAddress().toString(),
       kToolbarTooltipWait_ms, linkPress(open, communityAddress())},
      {QStringLiteral("Homepage"), Icon::homepage, homepageAddress().toString(),
       kToolbarTooltipWait_ms, linkPress(open, homepageAddress())},
      {QStringLiteral("NDI® ver: 6.1.0.0"), std::nullopt, ndiSiteAddress().toString(), noDelay_ms,
       linkPress(open, ndiSiteAddress())},
      {QStringLiteral("About"), Icon::about, QString(), 0, actions.openAbout},
  };

  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 4, 0, 4);
  rows->setSpacing(0);
  for (const Entry& entry : entries) {
    QPushButton* button = entryButton(entry);
    rows->addWidget(button);
    entries_.push_back(button);
  }
  auto* scroll = new QScrollArea;
  scroll->setWidget(column);
  // Lets the column follow the width of the viewport, so the entries fill the menu although the
  // horizontal scroll bar is off.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                     " { background: transparent; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  column->adjustSize();
  // Measured after the last entry is in. The menu cannot grow past its content, and when it is
  // given less height the rest is reached by scrolling.
  setMaximumHeight(column->sizeHint().height());
  resize(width_px, column->sizeHint().height());
}

void HelpMenu::paintEvent(QPaintEvent*) {
  // The scroll area and the column are transparent, so this fill is the background seen behind the
  // entries.
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x14, 0x14, 0x14));
}

}  // namespace nrv::ui
