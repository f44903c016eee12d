/*
 * One COM object serves the device, its attributes and its video input, so a caller moves between
 * the three interfaces with QueryInterface on the same instance. The configuration and the
 * persistent ID are const after construction, while the input engine is a separate shared object
 * that engine() lends out by reference. Forced failures come from a process-wide table, looked up
 * under this device's ID.
 */
#pragma once
// One simulated device: its identity and attributes, and its input.

#include <memory>

#include "failure_table.h"
#include "input_engine.h"
#include "nrv_com/com_object.h"
#include "nrv_decklink_api/decklink_interfaces.h"
#include "nrv_sim_decklink/sim_control.h"

namespace nrv::sim::decklink {

class SimDeckLink final
    : public com::ComObject<api::IDeckLink, api::IDeckLinkProfileAttributes, api::IDeckLinkInput> {
 public:
  explicit SimDeckLink(SimDevice config);
  ~SimDeckLink() override;

  std::int64_t persistentId() const { return persistentId_; }
  InputEngine& engine() { return *engine_; }

  HRESULT QueryInterface(const com::Iid& iid, void** out) override;

  // IDeckLink
  HRESULT GetModelName(api::BSTR* name) override;
  HRESULT GetDisplayName(api::BSTR* name) override;

  // IDeckLinkProfileAttributes
  HRESULT GetFlag(api::AttributeId id, bool* value) override;
  HRESULT GetInt(api::AttributeId id, std::int64_t* value) override;
  HRESULT GetString(api::AttributeId id, api::BSTR* value) override;

  // IDeckLinkInput
  HRESULT SetCallback(api::IDeckLinkInputCallback* callback) override;
  HRESULT EnableVideoInput(api::DisplayMode mode, api::PixelFormat format,
                           std::uint32_t flags) override;
  HRESULT DisableVideoInput() override;
  HRESULT StartStreams() override;
  HRESULT StopStreams() override;
  HRESULT FlushStreams() override;
  HRESULT GetDisplayMode(api::DisplayMode mode, api::IDeckLinkDisplayMode** displayMode) override;

 private:
  // An empty result means that the call goes on as usual. Asking can use up a failure that was set
  // to happen a limited number of times, so one call should ask once.
  std::optional<HRESULT> forcedFailure(SimCall call,
                                       api::AttributeId attribute = api::AttributeId{}) const {
    return FailureTable::instance().take(call, persistentId_, attribute);
  }
  template <class T>
  HRESULT readAttribute(SimCall call, api::AttributeId id, T& value) const;

  const SimDevice config_;
  // Declared after config_, because members are initialised in declaration order and this one may
  // then read config_.
  const std::int64_t persistentId_;
  std::shared_ptr<InputEngine> engine_;
  LiveObject live_;
};

}  // namespace nrv::sim::decklink
