#pragma once
// A pop-up that opens beside the control that asked for it: the content's top-right corner (or
// its top-left one) at the anchor's bottom-left corner (moved inside the window where it would
// stick out). It lies
// over the whole window on a transparent barrier: a click outside the content, or Escape,
// closes it. The content fades in over 200 ms.
#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace nrv::ui {

inline constexpr int kPopupFadeMs = 200;

class AnchoredPopup : public QWidget {
  Q_OBJECT

 public:
  // Opens `content` (the pop-up takes ownership) for `anchor`; the pop-up deletes itself when it
  // closes, and closes when the anchor goes away.
  // `contentCorner`: Qt::TopRightCorner or Qt::TopLeftCorner.
  static AnchoredPopup* open(QWidget& anchor, QWidget* content,
                             Qt::Corner contentCorner = Qt::TopRightCorner);

  QWidget* content() const { return content_; }
  double opacity() const;
  void dismiss();

 signals:
  void dismissed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AnchoredPopup(QWidget& anchor, QWidget* content, Qt::Corner contentCorner);
  void place();

  QPointer<QWidget> anchor_;
  QWidget* content_;
  Qt::Corner contentCorner_;
  QGraphicsOpacityEffect* fade_;
  QVariantAnimation* fadeIn_;
  bool dismissed_ = false;
};

}  // namespace nrv::ui
