#pragma once
// A labelled check box row of the scope pop-ups. The box shows what the owner sets; a click
// anywhere on the row reports the new value, and the owner stores it and sets it back.
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace nrv::ui {

class CheckTile : public QWidget {
  Q_OBJECT

 public:
  explicit CheckTile(const QString& label, QWidget* parent = nullptr);

  // Shows the value without reporting it.
  void setChecked(bool checked);
  bool isChecked() const;
  QString label() const;

  // Called with the value the user asks for; none when the box could not tell (tristate).
  void setOnChanged(std::function<void(std::optional<bool>)> handler) {
    onChanged_ = std::move(handler);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void report(std::optional<bool> value);

  QLabel* label_;
  QCheckBox* box_;
  std::function<void(std::optional<bool>)> onChanged_;
};

}  // namespace nrv::ui
