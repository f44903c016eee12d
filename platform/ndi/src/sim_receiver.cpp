#include "sim_receiver.h"

#include <algorithm>

#include "frame_factory.h"

namespace nrv::sim {

namespace {

constexpr std::array<NdiSimFrameKind, 3> kKinds{ndisim_kind_video, ndisim_kind_audio,
                                                ndisim_kind_metadata};

bool requested(const CaptureRequest& r, NdiSimFrameKind kind) {
  switch (kind) {
    case ndisim_kind_video:
      return r.video != nullptr;
    case ndisim_kind_audio:
      return r.audio != nullptr;
    case ndisim_kind_metadata:
      return r.metadata != nullptr;
  }
  return false;
}

bool sends(const SenderConfig& s, NdiSimFrameKind kind) {
  switch (kind) {
    case ndisim_kind_video:
      return true;
    case ndisim_kind_audio:
      return s.hasAudio();
    case ndisim_kind_metadata:
      return s.hasMetadata();
  }
  return false;
}

int64_t periodNs(const SenderConfig& s, NdiSimFrameKind kind) {
  switch (kind) {
    case ndisim_kind_video:
      return videoFramePeriodNs(s);
    case ndisim_kind_audio:
      return audioFramePeriodNs(s);
    case ndisim_kind_metadata:
      return metadataPeriodNs(s);
  }
  return 0;
}

int32_t frameTypeOf(NdiSimFrameKind kind) {
  switch (kind) {
    case ndisim_kind_video:
      return NDIlib_frame_type_video;
    case ndisim_kind_audio:
      return NDIlib_frame_type_audio;
    case ndisim_kind_metadata:
      return NDIlib_frame_type_metadata;
  }
  return NDIlib_frame_type_none;
}

}  // namespace

void SimReceiver::connect(const NDIlib_source_t* source) {
  auto held = network_.lock();
  connected_ = source != nullptr && (source->name != nullptr || source->urlAddress != nullptr);
  wantedName_.reset();
  wantedUrl_.reset();
  if (connected_) {
    if (source->name != nullptr) {
      wantedName_ = source->name;
    }
    if (source->urlAddress != nullptr) {
      wantedUrl_ = source->urlAddress;
    }
  }
  connectedAt100ns_ = wallClockNow100ns();
  const auto now = SimNetwork::Clock::now();
  for (Stream& stream : streams_) {
    stream = Stream{};
    stream.nextDue = now;
  }
  network_.notifyAll();
}

bool SimReceiver::isConnectedToLocked(const SenderConfig& sender) const {
  if (!connected_) {
    return false;
  }
  return wantedName_ ? sender.name == *wantedName_ : sender.url == wantedUrl_;
}

void SimReceiver::addCreditsLocked(NdiSimFrameKind kind, int32_t count) {
  streams_[kind].credits += std::max(0, count);
}

void SimReceiver::injectLocked(NdiSimFrameKind kind, int32_t frameType) {
  streams_[kind].injected.push_back(frameType);
}

std::optional<SimReceiver::Pending> SimReceiver::takeDueFrameLocked(
    const CaptureRequest& request, SimNetwork::Clock::time_point now,
    SimNetwork::Clock::time_point& wake) {
  const auto sender = connected_ ? network_.senderLocked(wantedName_, wantedUrl_) : nullptr;
  if (sender == nullptr) {
    return std::nullopt;
  }
  for (NdiSimFrameKind kind : kKinds) {
    Stream& stream = streams_[kind];
    if (!requested(request, kind) || !sends(*sender, kind)) {
      continue;
    }
    const bool due =
        sender->clock == ndisim_clock_manual ? stream.credits > 0 : stream.nextDue <= now;
    if (!due) {
      if (sender->clock == ndisim_clock_real_time) {
        wake = std::min(wake, stream.nextDue);
      }
      continue;
    }
    if (sender->clock == ndisim_clock_manual) {
      --stream.credits;
      network_.diagnostics().countFramesDue(kind, 1);
    } else {
      // A reader that fell behind gets the current frame, not a burst of old ones; the frames
      // it skipped still count as sent, and the sender keeps to its own clock.
      const auto period = std::chrono::nanoseconds(periodNs(*sender, kind));
      const int64_t skipped = (now - stream.nextDue) / period;
      network_.diagnostics().countFramesDue(kind, 1 + skipped);
      stream.nextDue += period * (skipped + 1);
    }
    const int64_t origin = sender->timecodeStart100ns == NDISIM_TIMECODE_FROM_CLOCK
                               ? connectedAt100ns_
                               : sender->timecodeStart100ns;
    return Pending{kind, sender, stream.framesMade++, origin};
  }
  return std::nullopt;
}

int32_t SimReceiver::capture(const CaptureRequest& request, uint32_t timeoutMs) {
  const auto deadline = SimNetwork::Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::optional<Pending> pending;
  {
    auto held = network_.lock();
    while (true) {
      for (NdiSimFrameKind kind : kKinds) {
        Stream& stream = streams_[kind];
        if (requested(request, kind) && !stream.injected.empty()) {
          const int32_t injected = stream.injected.front();
          stream.injected.pop_front();
          return injected;
        }
      }
      const auto now = SimNetwork::Clock::now();
      auto wake = deadline;
      pending = takeDueFrameLocked(request, now, wake);
      if (pending || now >= deadline) {
        break;
      }
      network_.waitUntil(held, wake);
    }
  }
  return pending ? deliver(*pending, request) : NDIlib_frame_type_none;
}

int32_t SimReceiver::deliver(const Pending& p, const CaptureRequest& request) {
  const StreamPoint point{p.index, p.timecodeOrigin100ns};
  std::unique_ptr<uint8_t[]> buffer;
  switch (p.kind) {
    case ndisim_kind_video:
      buffer = makeVideoFrame(*p.sender, point, *request.video);
      break;
    case ndisim_kind_audio:
      buffer = makeAudioFrame(*p.sender, point, *request.audio);
      break;
    case ndisim_kind_metadata:
      buffer = makeMetadataFrame(*p.sender, point, *request.metadata);
      break;
  }
  network_.frames().hold(this, p.kind, std::move(buffer));
  return frameTypeOf(p.kind);
}

void SimReceiver::release(NdiSimFrameKind kind, const void* data) {
  if (data == nullptr) {
    return;
  }
  if (!network_.frames().take(this, kind, data)) {
    network_.diagnostics().countInvalidFree();
  }
}

}  // namespace nrv::sim
