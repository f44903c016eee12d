// A frame a source kind lent the capture loop: its bytes, what the frame says about itself,
// and the way back to its owner. The handle is move-only and gives the frame back once, when
// told to or when it goes, so no way out of a pass can keep a device's frame.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "input/sources/capture_messages.h"
#include "nrv_renderer_opencl.h"

namespace nrv::input {

struct CaptureFrameView {
  std::span<const std::uint8_t> bytes;  // the owner's, valid until the frame is given back
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;  // none: the renderer cannot read it
};

class LentFrame {
 public:
  // giveBack runs once, on the worker's thread; it must not throw (what it throws is dropped).
  LentFrame(CaptureFrameView view, FrameFigures figures, std::function<void()> giveBack)
      : view_(view), figures_(std::move(figures)), giveBack_(std::move(giveBack)) {}
  ~LentFrame() { giveBack(); }

  LentFrame(LentFrame&& other) noexcept
      : view_(std::exchange(other.view_, {})),
        figures_(std::move(other.figures_)),
        giveBack_(std::exchange(other.giveBack_, {})) {}
  LentFrame& operator=(LentFrame&& other) noexcept {
    if (this != &other) {
      giveBack();
      view_ = std::exchange(other.view_, {});
      figures_ = std::move(other.figures_);
      giveBack_ = std::exchange(other.giveBack_, {});
    }
    return *this;
  }
  LentFrame(const LentFrame&) = delete;
  LentFrame& operator=(const LentFrame&) = delete;

  // Says what a frame that is held already holds, once the kind has checked it.
  void describe(CaptureFrameView view, FrameFigures figures) {
    view_ = view;
    figures_ = std::move(figures);
  }

  // Empty once the frame went back.
  const CaptureFrameView& view() const { return view_; }
  const FrameFigures& figures() const { return figures_; }
  bool isHeld() const { return static_cast<bool>(giveBack_); }

  void giveBack() noexcept {
    std::function<void()> back = std::exchange(giveBack_, {});
    view_ = {};
    if (!back) return;
    try {
      back();
    } catch (...) {
      // The owner's export went missing; it keeps the frame.
    }
  }

 private:
  CaptureFrameView view_;
  FrameFigures figures_;
  std::function<void()> giveBack_;
};

}  // namespace nrv::input
