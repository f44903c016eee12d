/*
 * Maps the application phase to one of three stacked pages. Status text goes to both the start-up
 * and the shutdown page whichever is current, so it is already there when its page appears.
 */
#include "ui/main/layout/main_body.h"

#include "ui/main/layout/phase_screens.h"

#include <QStackedLayout>

namespace nrv::ui {

MainBody::MainBody(QWidget* workingLayout, QWidget* parent)
    : QWidget(parent),
      pages_(new QStackedLayout(this)),
      startup_(new StartupScreen),
      working_(workingLayout),
      shutdown_(new ShutdownScreen) {
  // The stacked layout makes this widget the parent of the pages, which are deleted with it.
  pages_->addWidget(startup_);
  pages_->addWidget(working_);
  pages_->addWidget(shutdown_);
  setAppState(core::AppState::loading);
}

void MainBody::setAppState(core::AppState state) {
  state_ = state;
  switch (state) {
    case core::AppState::loading:
      pages_->setCurrentWidget(startup_);
      break;
    case core::AppState::main:
      pages_->setCurrentWidget(working_);
      break;
    case core::AppState::shutdown:
      pages_->setCurrentWidget(shutdown_);
      break;
  }
}

void MainBody::setStatus(const QString& text, bool isError) {
  startup_->setStatus(text, isError);
  shutdown_->setStatus(text);
}

QWidget* MainBody::currentPage() const { return pages_->currentWidget(); }

}  // namespace nrv::ui
