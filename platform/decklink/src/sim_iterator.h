#pragma once
// The iterator that CoCreateInstance makes: a snapshot of the device set at its creation,
// with the API-information interface beside it.

#include <vector>

#include "failure_table.h"
#include "nrv_com/com_object.h"
#include "sim_device.h"

namespace nrv::sim::decklink {

class SimIterator final
    : public com::ComObject<api::IDeckLinkIterator, api::IDeckLinkAPIInformation> {
 public:
  SimIterator(std::vector<com::ComPtr<SimDeckLink>> devices, std::int64_t apiVersion)
      : devices_(std::move(devices)), apiVersion_(apiVersion) {}

  HRESULT QueryInterface(const com::Iid& iid, void** out) override;
  HRESULT Next(api::IDeckLink** device) override;
  HRESULT GetInt(api::ApiInformationId id, std::int64_t* value) override;

 private:
  std::vector<com::ComPtr<SimDeckLink>> devices_;
  std::size_t next_ = 0;
  std::int64_t apiVersion_;
  LiveObject live_;
};

}  // namespace nrv::sim::decklink
