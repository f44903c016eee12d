/*
 * Shows the log service's history as coloured plain text and keeps it current. New entries,
 * toggled levels, another module and the panel being shown all lead to rebuild(), which clears the
 * text and writes the matching entries again. New entries go through a single-shot timer first, so
 * that a burst costs one rebuild. The constructor subscribes to the log's event and the destructor
 * unsubscribes, so the log service must outlive the viewer.
 */
#include "ui/logs/log_viewer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "core/log/log_format.h"
#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"
#include "ui/controls/guarded_call.h"
#include "ui/logs/log_colors.h"
#include "ui/theme/text_styles.h"

namespace nrv::ui {
namespace {

constexpr int kTitlePixelSize = 35;
constexpr int kLinePixelSize = 15;
constexpr int kBodyHeight = 600;
constexpr int kRebuildDelayMs = 100;

// Passes the length along, because a string_view need not end in a null character.
QString fromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The level's numeric value is its slot in level_buttons_, so it must stay below the size of
// kAllLogLevels.
std::size_t indexOf(core::LogLevel level) { return static_cast<std::size_t>(level); }

// Appends one entry's line; every piece goes in as plain text with its own colour.
void appendLine(QTextCursor& cursor, const core::LogEntry& entry, const QTextCharFormat& plain) {
  const auto put = [&cursor](const QString& text, const QTextCharFormat& format) {
    cursor.insertText(text, format);
  };
  // Starts from the plain format, so a tag without a colour of its own keeps the default one.
  const auto colored = [&plain](std::optional<QColor> color) {
    QTextCharFormat format = plain;
    if (color) format.setForeground(*color);
    return format;
  };
  put(QStringLiteral("["), plain);
  put(fromStd(core::bracketText(entry.level)), colored(levelTagColor(entry.level)));
  put(QStringLiteral("] ["), plain);
  put(fromStd(core::tagText(entry.module)), colored(moduleTagColor(entry.module)));
  put(QStringLiteral("] ["), plain);
  put(fromStd(core::formatLocalTime(entry.timestamp)), colored(displayColor(core::kTimeModifier)));
  put(QStringLiteral("] "), plain);
  // The newline closes the entry's line, so the next entry starts in a new text block.
  put(fromStd(core::stripColourEscapes(entry.text)) + QLatin1Char('\n'), plain);
}

}  // namespace

// The path goes to xdg-open as an argument, with no shell in between, so spaces in it need no
// quoting. True means that the process started, not that a window opened.
bool openFolderInFileManager(const std::filesystem::path& folder) {
  return QProcess::startDetached(QStringLiteral("xdg-open"),
                                 {QString::fromStdString(folder.string())});
}

LogViewer::LogViewer(core::LogService& log, core::Observable<core::UIState>& uiState,
                     OpenFolder openFolder, QWidget* parent)
    : QWidget(parent),
      log_(log),
      uiState_(uiState),
      openFolder_(std::move(openFolder)),
      openFolder_button_(new QPushButton(QStringLiteral("Open Folder"))),
      close_button_(new QPushButton(QStringLiteral("Close"))),
      module_filter_(new QComboBox),
      body_(new QPlainTextEdit),
      rebuild_timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("logViewer"));
  auto* title = new QLabel(QStringLiteral("Logs"));
  title->setFont(textFont(TextStyle::base, kTitlePixelSize));
  openFolder_button_->setObjectName(QStringLiteral("openLogsFolder"));
  connect(openFolder_button_, &QPushButton::clicked, this, [this] {
    callGuarded("the open-folder button", std::function<void()>([this] {
                  const auto& folder = log_.logsFolder();
                  // Without a folder the click does nothing; only a failed attempt to open one is
                  // logged.
                  if (folder && !openFolder_(*folder)) {
                    log_.logWarning("Unable to open the logs folder " + folder->string());
                  }
                }));
  });
  connect(close_button_, &QPushButton::clicked, this, [this] {
    callGuarded("the log viewer's close button",
                std::function<void()>([this] { core::toggleLogs(uiState_, log_, false); }));
  });

  auto* header = new QHBoxLayout;
  header->addWidget(title);
  header->addStretch(1);
  header->addWidget(openFolder_button_);
  header->addWidget(close_button_);

  auto* filters = new QHBoxLayout;
  for (const core::LogLevel level : core::kAllLogLevels) {
    auto* button = new QPushButton(fromStd(core::bracketText(level)));
    button->setCheckable(true);
    // Checked before the signal is connected: a rebuild at this point would look up buttons that
    // are not in level_buttons_ yet.
    button->setChecked(true);
    connect(button, &QPushButton::toggled, this, [this] { rebuild(); });
    level_buttons_[indexOf(level)] = button;
    filters->addWidget(button);
  }
  // Has no item data, which is how rebuild() recognises it. It must stay at index 0, the one
  // setModuleFilter() selects for none.
  module_filter_->addItem(QStringLiteral("All modules"));
  for (const core::LogServices module : core::kAllLogServices) {
    module_filter_->addItem(fromStd(core::tagText(module)), static_cast<int>(module));
  }
  // Connected after the items are added, since the first addItem() moves the current index from -1
  // to 0 and would set off a rebuild.
  connect(module_filter_, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
  filters->addStretch(1);
  filters->addWidget(module_filter_);

  body_->setReadOnly(true);
  body_->setFixedHeight(kBodyHeight);
  body_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  body_->setFont(textFont(TextStyle::mono, kLinePixelSize));
  body_->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: transparent; }"));

  // The widgets above were made without a parent; installing this layout makes them children of
  // the viewer, which then deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(filters);
  layout->addWidget(body_);

  rebuild_timer_->setSingleShot(true);
  rebuild_timer_->setInterval(kRebuildDelayMs);
  connect(rebuild_timer_, &QTimer::timeout, this, [this] { rebuild(); });
  // Kept in a member because the destructor needs the same handler to unsubscribe.
  log_added_ = core::makeEventHandler([this](const core::AppEventArgs&) { scheduleRebuild(); });
  core::subscribeEvent(log_.logAddedEvent(), log_added_);
  rebuild();
}

LogViewer::~LogViewer() { core::unsubscribeEvent(log_.logAddedEvent(), log_added_); }

QPushButton* LogViewer::levelButton(core::LogLevel level) const {
  return level_buttons_[indexOf(level)];
}

void LogViewer::setLevelShown(core::LogLevel level, bool shown) {
  // The button emits toggled only on a real change, so repeating the current state does not
  // rebuild.
  levelButton(level)->setChecked(shown);
}

void LogViewer::setModuleFilter(std::optional<core::LogServices> module) {
  module_filter_->setCurrentIndex(module ? module_filter_->findData(static_cast<int>(*module)) : 0);
}

void LogViewer::scheduleRebuild() {
  // A running timer is left alone rather than restarted, so steady logging cannot put off the
  // rebuild: entries at 0, 30 and 60 ms are listed together at about 100 ms. Entries that arrive
  // while the viewer is hidden are picked up by showEvent().
  if (isVisible() && !rebuild_timer_->isActive()) rebuild_timer_->start();
}

void LogViewer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  rebuild();
}

void LogViewer::rebuild() {
  // This call already covers whatever a pending timer was waiting to list.
  rebuild_timer_->stop();
  openFolder_button_->setVisible(log_.logsFolder().has_value());
  // -1: every module.
  const QVariant moduleData = module_filter_->currentData();
  const int module = moduleData.isValid() ? moduleData.toInt() : -1;

  QScrollBar* scroll = body_->verticalScrollBar();
  // Read before clear(), which collapses the scroll range. When all the text fits, value and
  // maximum are both 0, which counts as being at the end.
  const bool atEnd = scroll->value() == scroll->maximum();
  body_->clear();
  QTextCursor cursor(body_->document());
  // Groups the insertions into one edit, so the document is not updated for every piece of every
  // line.
  cursor.beginEditBlock();
  QTextCharFormat plain;
  plain.setForeground(QColor(Qt::white));
  for (const core::LogEntry& entry : log_.history()) {
    if (!levelButton(entry.level)->isChecked()) continue;
    if (module >= 0 && static_cast<int>(entry.module) != module) continue;
    appendLine(cursor, entry, plain);
  }
  cursor.endEditBlock();
  // The maximum is read again here because the new text has changed it.
  if (atEnd) scroll->setValue(scroll->maximum());
}

}  // namespace nrv::ui
