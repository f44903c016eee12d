#pragma once
// The library's profile callback: runs one handler before a profile change that stops the
// streams and one after a profile has been activated.

#include <functional>

#include "nrv_com/com_object.h"
#include "nrv_decklink_api/decklink_interfaces.h"

namespace nrv::native::decklink {

class ProfileCallback final : public com::ComObject<nrv::decklink::IDeckLinkProfileCallback> {
 public:
  ProfileCallback(std::function<void()> onChanging, std::function<void()> onActivated)
      : onChanging_(std::move(onChanging)), onActivated_(std::move(onActivated)) {}

  com::HRESULT ProfileChanging(nrv::decklink::IDeckLinkProfile*,
                               bool streamsWillBeForcedToStop) override {
    if (streamsWillBeForcedToStop && onChanging_) onChanging_();
    return com::S_OK;
  }
  com::HRESULT ProfileActivated(nrv::decklink::IDeckLinkProfile*) override {
    if (onActivated_) onActivated_();
    return com::S_OK;
  }

 private:
  std::function<void()> onChanging_;
  std::function<void()> onActivated_;
};

}  // namespace nrv::native::decklink
