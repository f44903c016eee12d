// A bounded pool of output image sets for one renderer instance's user. A frame's images
// come from one set and go back to it when their last holder lets go (the view's image, a
// dropped result, the worker), so no frame allocates or zero-fills its outputs. Any thread
// may take or give back; the pool may go before its images do.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "imaging/renderer/render_outputs.h"

namespace nrv::imaging {

class OutputSetPool {
 public:
  // A worker rendering, two results waiting, the image shown, the ones replaced in the last
  // moments and a spare.
  static constexpr std::size_t defaultSetCount = 6;

  explicit OutputSetPool(std::size_t setCount = defaultSetCount);
  ~OutputSetPool();
  OutputSetPool(const OutputSetPool&) = delete;
  OutputSetPool& operator=(const OutputSetPool&) = delete;

  // The wanted images of a frameWidth x frameHeight frame, all from one free set, waiting up
  // to `wait` for a set to come back; none when every set stays out. A set's images keep
  // their size from frame to frame; only a new size or a newly wanted output allocates (and
  // zero-fills, once). Throws std::invalid_argument when there is no memory for one.
  std::optional<RenderOutputs> take(std::uint32_t frameWidth, std::uint32_t frameHeight,
                                    std::span<const RenderOutput> wanted,
                                    std::chrono::milliseconds wait = std::chrono::milliseconds{0});

  // Sets out now: at least one of their images is still held.
  std::size_t setsOut() const;
  // Blocks allocated so far and bytes held by the pool (out or free).
  std::uint64_t allocationCount() const;
  std::uint64_t bytesHeld() const;

 private:
  class State;
  std::shared_ptr<State> state_;
};

}  // namespace nrv::imaging
