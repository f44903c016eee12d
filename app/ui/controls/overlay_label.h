#pragma once
// A small label laid over other controls (badges, tooltips): plain text in the interface font,
// styled by its own style sheet, and letting the pointer through to what lies under it.
#include <QFont>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

namespace nrv::ui {

// `style` holds the declarations of the label's own style-sheet rule ("color: white; ...").
QLabel* overlayLabel(const QString& objectName, int pixelSize, QFont::Weight weight,
                     const QString& style, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

}  // namespace nrv::ui
