#pragma once
// The pieces the side-panel menus (settings, colour filter and LUTs) are built of: titles,
// labels, dividers, dropdowns and on/off switches, in the menus' look. A control shows what its
// owner sets and reports what the user asks for; the owner stores it and sets it back.
#include <QAbstractButton>
#include <QComboBox>
#include <QString>

#include <functional>

class QFrame;
class QLabel;

namespace nrv::ui {

// The panel's title (base style at `pixelSize`), a section title (bold, 18) and a field label.
QLabel* menuTitle(const QString& text, int pixelSize);
QLabel* menuSectionTitle(const QString& text);
QLabel* menuFieldLabel(const QString& text);
QFrame* menuDivider();

// A dropdown whose items are single-line texts with an ellipsis; `hint` shows (in italics)
// while nothing is chosen. Choosing reports the item's position and never changes the shown
// value by itself.
class MenuDropdown : public QComboBox {
  Q_OBJECT

 public:
  explicit MenuDropdown(const QString& hint = {}, QWidget* parent = nullptr);

  // Replaces the items, each with its data, and shows position `current` (-1: the hint).
  void setItems(const QStringList& texts, const QVariantList& data, int current);
  // Shows position `current` (-1: the hint) without reporting it.
  void showCurrent(int current);
  void setOnChosen(std::function<void(int position)> handler) { onChosen_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString hint_;
  std::function<void(int)> onChosen_;
};

// An on/off switch with its label on the left.
class MenuSwitch : public QAbstractButton {
  Q_OBJECT

 public:
  explicit MenuSwitch(const QString& label, QWidget* parent = nullptr);

  // Shows the value without reporting it.
  void showValue(bool on);
  void setOnToggled(std::function<void(bool wanted)> handler) { onToggled_ = std::move(handler); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override;

 private:
  std::function<void(bool)> onToggled_;
};

}  // namespace nrv::ui
