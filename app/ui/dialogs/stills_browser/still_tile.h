// One still in the stills browser: its thumbnail on a frame that is blue while the still is
// the one overlaid, on hover and (darker) with keyboard focus.
#pragma once

#include <QAbstractButton>
#include <QImage>

#include <filesystem>

namespace nrv::ui {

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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::filesystem::path file_;
  QImage thumbnail_;
  bool active_ = false;
};

}  // namespace nrv::ui
