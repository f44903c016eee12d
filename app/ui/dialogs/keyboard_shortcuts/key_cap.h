#pragma once
// One key cap of the shortcuts overview: the key's text centred in a white-bordered rounded box,
// 25 pixels high and two pixels wider per character than the 25-pixel base.
#include <QString>
#include <QWidget>

namespace nrv::ui {

class KeyCap : public QWidget {
  Q_OBJECT

 public:
  explicit KeyCap(const QString& text, QWidget* parent = nullptr);

  QString text() const { return text_; }
  // 2 x characters + 25.
  static int widthFor(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace nrv::ui
