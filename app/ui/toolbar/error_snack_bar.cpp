/*
 * Shows an error as a red floating message whose action calls the stored openLogs_ callback.
 */
#include "ui/toolbar/error_snack_bar.h"

namespace nrv::ui {
namespace {

const QColor errorRed(0xF4, 0x43, 0x36);
const QColor openLogsRed(0xFF, 0x52, 0x52);

}  // namespace

void ErrorSnackBar::showMessage(const QString& message) {
  FloatingMessage::showMessage(message, errorRed,
                               Action{QStringLiteral("Open Logs"), openLogsRed, [this] {
                                        // Looked up at the click, so a callback set after the
                                        // message appeared still runs.
                                        if (openLogs_)
                                          openLogs_();  // guarded by the message's action
                                      }});
}

}  // namespace nrv::ui
