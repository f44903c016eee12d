/*
 * Builds a label that ignores the mouse and carries a style rule bound to its own object name.
 */
#include "ui/controls/overlay_label.h"

#include "ui/theme/font_catalog.h"

#include <QLabel>

namespace nrv::ui {

QLabel* overlayLabel(const QString& objectName, int pixelSize, QFont::Weight weight,
                     const QString& style, QWidget* parent, Qt::WindowFlags flags) {
  auto* label = new QLabel(parent, flags);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font(fontFamily(FontRole::sans));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label->setFont(font);
  // For the name "badge" and the style "color: white;" the rule reads "QLabel#badge { color:
  // white; }".
  label->setStyleSheet(QStringLiteral("QLabel#%1 { %2 }").arg(objectName, style));
  return label;
}

}  // namespace nrv::ui
