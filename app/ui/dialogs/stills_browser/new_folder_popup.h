// The pop-up of "Add new Directory": a name field and a confirm button. A name that exists
// shows "Directory already exists"; a created folder is selected and the pop-up closes.
#pragma once

#include <QFrame>

#include <functional>

#include "imaging/stills/still_folders.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace nrv::ui {

class NewFolderPopup : public QFrame {
  Q_OBJECT

 public:
  static constexpr int popupWidth = 300;
  using Create = std::function<imaging::FolderCreation(const std::string& name)>;

  NewFolderPopup(Create create, QWidget* parent = nullptr);

  // Opens beside the anchor, its left edge at the anchor's right edge, with an empty field.
  void openBeside(QWidget* anchor);

  QLineEdit* nameField() const { return field_; }
  QToolButton* confirmButton() const { return confirm_; }
  QLabel* errorLabel() const { return error_; }

 private:
  void confirm();

  Create create_;
  QLineEdit* field_;
  QToolButton* confirm_;
  QLabel* error_;
};

}  // namespace nrv::ui
