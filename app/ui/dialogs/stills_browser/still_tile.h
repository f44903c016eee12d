// One still in the stills browser: its thumbnail on a frame that is blue while the still is
// the one overlaid, on hover and (darker) with keyboard focus; the colour moves to each new one
// over 200 ms.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include <filesystem>

namespace nrv::ui {

class PanelAnimation;

class StillTile : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int outerPadding = 8;
  static constexpr int innerPadding = 2;

  StillTile(std::filesystem::path file, QWidget* parent = nullptr);

  const std::filesystem::path& file() const { return file_; }
  void setThumbnail(QImage thumbnail);
  const QImage& thumbnail() const { return thumbnail_; }
  void setActive(bool active);
  bool isActive() const { return active_; }

  QSize sizeHint() const override;
  // The frame's colour now, and the one it is moving to.
  QColor frameColour() const;
  QColor targetFrameColour() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::filesystem::path file_;
  QImage thumbnail_;
  bool active_ = false;
  bool hovered_ = false;
  void retarget();

  QColor from_;
  QColor to_;
  PanelAnimation* colourChange_;
};

}  // namespace nrv::ui
