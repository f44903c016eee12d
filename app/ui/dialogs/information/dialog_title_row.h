#pragma once
// The title row of the information dialogs: a 35-pixel white icon, the title centred between
// two flexible spaces, and a grey close button that closes the dialog.
#include <QString>

#include "ui/theme/icons.h"

class QDialog;
class QHBoxLayout;

namespace nrv::ui {

class ToolbarButton;

struct DialogTitleRow {
  QHBoxLayout* layout;
  ToolbarButton* close;
};

DialogTitleRow dialogTitleRow(QDialog& dialog, Icon icon, const QString& title);

}  // namespace nrv::ui
