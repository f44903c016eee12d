#pragma once
// Opens the source selector over the main window, one at a time: a second request while it is
// open is ignored (the S key closes it instead). Each opening and closing leaves a breadcrumb for
// the crash reporter.
#include <QObject>
#include <QPointer>

namespace nrv::ui {

class SourceSelectorDialog;
class SourceServices;

class SourceDialogOpener : public QObject {
  Q_OBJECT

 public:
  SourceDialogOpener(QWidget* window, SourceServices& services, QObject* parent = nullptr);
  ~SourceDialogOpener() override;

  void openSourceDialog();
  // Closes the open selector, else opens it.
  void toggleSourceDialog();
  bool isOpen() const { return open_; }
  SourceSelectorDialog* dialog() const;

 signals:
  void opened();
  void closed();

 private:
  QWidget* window_;
  SourceServices& services_;
  bool open_ = false;
  QPointer<SourceSelectorDialog> dialog_;
};

}  // namespace nrv::ui
