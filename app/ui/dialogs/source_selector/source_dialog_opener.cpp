/*
 * Creates a new selector for each opening and passes its choice to the services. open_ follows the
 * dialog's finished signal, while dialog_ clears itself when the object is destroyed, which
 * happens somewhat later.
 */
#include "ui/dialogs/source_selector/source_dialog_opener.h"

#include "ui/dialogs/source_selector/source_selector_dialog.h"
#include "ui/dialogs/source_selector/source_services.h"

#include "core/crash/crash_reporter.h"

namespace nrv::ui {
namespace {

constexpr const char* kBreadcrumbCategory = "ui.interaction";

}  // namespace

SourceDialogOpener::SourceDialogOpener(QWidget* window, SourceServices& services, QObject* parent)
    : QObject(parent), window_(window), services_(services) {}

// dialog_ is already null if the parent window deleted the dialog first. Otherwise the disconnect
// keeps finished from reaching an opener that is being destroyed.
SourceDialogOpener::~SourceDialogOpener() {
  if (dialog_) {
    dialog_->disconnect(this);
    delete dialog_;
  }
}

SourceSelectorDialog* SourceDialogOpener::dialog() const { return dialog_; }

void SourceDialogOpener::openSourceDialog() {
  if (open_) {
    return;
  }
  open_ = true;
  core::addBreadcrumb(std::nullopt, kBreadcrumbCategory, "Opening source dialog");
  auto* dialog = new SourceSelectorDialog(
      services_, [this](const SourceChoice& choice) { services_.openSource(choice); }, window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this] {
    open_ = false;
    core::addBreadcrumb(std::nullopt, kBreadcrumbCategory, "Closed source dialog");
    emit closed();
  });
  dialog_ = dialog;
  dialog->open();
  emit opened();
}

void SourceDialogOpener::toggleSourceDialog() {
  // After closing, dialog_ can still point to a dialog awaiting deletion, so open_ must be tested
  // too.
  if (open_ && dialog_) {
    dialog_->reject();
    return;
  }
  openSourceDialog();
}

}  // namespace nrv::ui
