#pragma once
// The plain dark surface of the scope pop-ups, of a fixed width; its rows stack top to bottom.
#include <QWidget>

class QVBoxLayout;

namespace nrv::ui {

inline constexpr QColor kPopupBackground{20, 20, 20};

class PopupSurface : public QWidget {
  Q_OBJECT

 public:
  explicit PopupSurface(int width, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QVBoxLayout* rows() const { return rows_; }

 private:
  QVBoxLayout* rows_;
};

}  // namespace nrv::ui
