/*
 * Presents one configured device through the DeckLink COM interfaces. Names and attributes are
 * answered from config_, while the input calls go on to the engine that the constructor starts and
 * the destructor shuts down. A call asks forcedFailure before its real work, so a forced result
 * leaves the engine and the configuration untouched. Output pointers are tested before that and,
 * for strings and objects, set to null, so a failed call hands nothing out.
 */
#include "sim_device.h"

#include "nrv_sim_decklink/display_modes.h"
#include "nrv_text/utf_text.h"
#include "sim_objects.h"

namespace nrv::sim::decklink {

using com::E_INVALIDARG;
using com::E_NOINTERFACE;
using com::E_NOTIMPL;
using com::E_POINTER;
using com::S_OK;

namespace {

// A missing id, or one stored as another type, gives 0.
std::int64_t persistentIdOf(const SimDevice& device) {
  auto found = device.attributes.find(api::AttributeId::persistentId);
  if (found != device.attributes.end()) {
    if (const auto* id = std::get_if<std::int64_t>(&found->second)) return *id;
  }
  return 0;
}

HRESULT copyName(const std::string& name, api::BSTR* out) {
  *out = com::allocBstr(text::utf8ToUtf16(name));
  return *out != nullptr ? S_OK : com::E_OUTOFMEMORY;
}

}  // namespace

// The later initialisers read config_ after the argument has moved into it, so the class must
// declare config_, persistentId_ and engine_ in this order.
SimDeckLink::SimDeckLink(SimDevice config)
    : config_(std::move(config)),
      persistentId_(persistentIdOf(config_)),
      engine_(InputEngine::start(persistentId_, config_.signal, config_.freeRunning)) {}

// The engine's thread holds its own reference, so releasing engine_ alone would leave it running.
SimDeckLink::~SimDeckLink() { engine_->shutdown(); }

HRESULT SimDeckLink::QueryInterface(const com::Iid& iid, void** out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  // A forced failure goes before E_NOINTERFACE, so a test can choose the result even for an
  // interface that the device lacks. Interfaces other than the two below skip this and go straight
  // to the base class.
  const auto refuse = [this](SimCall call, bool present) -> std::optional<HRESULT> {
    if (auto failure = forcedFailure(call)) return failure;
    if (!present) return E_NOINTERFACE;
    return std::nullopt;
  };
  std::optional<HRESULT> refusal;
  if (iid == api::IDeckLinkProfileAttributes::iid)
    refusal = refuse(SimCall::queryAttributes, config_.hasAttributesInterface);
  if (iid == api::IDeckLinkInput::iid)
    refusal = refuse(SimCall::queryInput, config_.hasInputInterface);
  if (refusal) return *refusal;
  return ComObject::QueryInterface(iid, out);
}

HRESULT SimDeckLink::GetModelName(api::BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  if (auto failure = forcedFailure(SimCall::getModelName)) return *failure;
  return copyName(config_.modelName, name);
}

HRESULT SimDeckLink::GetDisplayName(api::BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  if (auto failure = forcedFailure(SimCall::getDisplayName)) return *failure;
  return copyName(config_.displayName, name);
}

// Leaves value unchanged unless it returns S_OK. An absent attribute gives E_NOTIMPL and one of
// another type E_INVALIDARG: GetInt on hasSerialPort finds a bool and fails that way.
template <class T>
HRESULT SimDeckLink::readAttribute(SimCall call, api::AttributeId id, T& value) const {
  if (auto failure = forcedFailure(call, id)) return *failure;
  auto found = config_.attributes.find(id);
  if (found == config_.attributes.end()) return E_NOTIMPL;
  const T* stored = std::get_if<T>(&found->second);
  if (stored == nullptr) return E_INVALIDARG;
  value = *stored;
  return S_OK;
}

HRESULT SimDeckLink::GetFlag(api::AttributeId id, bool* value) {
  if (value == nullptr) return E_POINTER;
  return readAttribute(SimCall::getFlag, id, *value);
}

HRESULT SimDeckLink::GetInt(api::AttributeId id, std::int64_t* value) {
  if (value == nullptr) return E_POINTER;
  return readAttribute(SimCall::getInt, id, *value);
}

HRESULT SimDeckLink::GetString(api::AttributeId id, api::BSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  // Read into a local string first, as the attribute holds UTF-8 and the caller gets a newly
  // allocated BSTR, which it must free.
  std::string text;
  const HRESULT result = readAttribute(SimCall::getString, id, text);
  if (com::failed(result)) return result;
  return copyName(text, value);
}

// Passing null clears the callback, and may block until a running call ends.
HRESULT SimDeckLink::SetCallback(api::IDeckLinkInputCallback* callback) {
  if (auto failure = forcedFailure(SimCall::setCallback)) return *failure;
  return engine_->setCallback(callback);
}

HRESULT SimDeckLink::EnableVideoInput(api::DisplayMode mode, api::PixelFormat format,
                                      std::uint32_t flags) {
  if (auto failure = forcedFailure(SimCall::enableVideoInput)) return *failure;
  return engine_->enable(mode, format, flags);
}

HRESULT SimDeckLink::DisableVideoInput() {
  if (auto failure = forcedFailure(SimCall::disableVideoInput)) return *failure;
  return engine_->disable();
}

HRESULT SimDeckLink::StartStreams() {
  if (auto failure = forcedFailure(SimCall::startStreams)) return *failure;
  return engine_->startStreams();
}

HRESULT SimDeckLink::StopStreams() {
  if (auto failure = forcedFailure(SimCall::stopStreams)) return *failure;
  return engine_->stopStreams();
}

HRESULT SimDeckLink::FlushStreams() {
  if (auto failure = forcedFailure(SimCall::flushStreams)) return *failure;
  return engine_->flushStreams();
}

// Looks in the whole mode table, whatever the input has enabled. The new object's reference passes
// to the caller through detach(), so the caller must release it.
HRESULT SimDeckLink::GetDisplayMode(api::DisplayMode mode,
                                    api::IDeckLinkDisplayMode** displayMode) {
  if (displayMode == nullptr) return E_POINTER;
  *displayMode = nullptr;
  if (auto failure = forcedFailure(SimCall::inputGetDisplayMode)) return *failure;
  const DisplayModeInfo* info = findDisplayMode(mode);
  if (info == nullptr) return E_INVALIDARG;
  *displayMode = com::makeComObject<SimDisplayMode>(*info, persistentId_).detach();
  return S_OK;
}

}  // namespace nrv::sim::decklink
