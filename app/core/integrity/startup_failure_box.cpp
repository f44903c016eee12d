/*
 * Reports a start-up failure in a modal Qt box, or on standard error when a box could not be seen.
 * hasRealDisplay() makes that choice before a widget is built, and both ways return the same
 * answer.
 */
#include "core/integrity/startup_failure_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace nrv::core {
namespace {

constexpr int kOkAnswer = 1;

QMessageBox::Icon iconOf(int style) {
  // Only the icon bits count: a style of 16 is 0x10 and gives Critical, and the low four bits are
  // dropped.
  switch (style & 0xF0) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

bool hasRealDisplay() {
  // The cast gives null without an application object and also with a plain QCoreApplication or
  // QGuiApplication, neither of which supports widgets.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return false;
  }
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

int showStartupFailureBox(const std::string& text, int style) {
  if (!hasRealDisplay()) {
    std::fprintf(stderr, "%s\n%s\n", kStartupFailureCaption, text.c_str());
    std::fflush(stderr);
    return kOkAnswer;
  }
  QMessageBox box(iconOf(style), QString::fromUtf8(kStartupFailureCaption),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
  return kOkAnswer;
}

}  // namespace nrv::core
