#pragma once
// The drop-down list of a scope header: its labels centred, no frame or underline. A choice made
// by the user is reported with the item's index; setting the value from the settings is not.
#include <QComboBox>

#include <functional>

namespace nrv::ui {

class ScopeKindSelector : public QComboBox {
  Q_OBJECT

 public:
  explicit ScopeKindSelector(const QStringList& labels, QWidget* parent = nullptr);

  // Called with the chosen item's index, or -1 for an empty choice.
  void setOnChosen(std::function<void(int index)> handler) { onChosen_ = std::move(handler); }
  // Shows the item without reporting it.
  void showIndex(int index);
  void setTextPixelSize(int pixelSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(int)> onChosen_;
};

}  // namespace nrv::ui
