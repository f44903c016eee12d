// The texts of the framework's own result codes, added to the COM runtime's message table when
// the framework is loaded, so that callers can print them like any system message.

#include "nrv_mf/mf_api.h"

namespace nrv::mf {
namespace {

const bool registered = [] {
  const std::pair<HRESULT, const char*> messages[] = {
      {MF_E_INVALIDREQUEST, "The request is invalid in the current state."},
      {MF_E_INVALIDSTREAMNUMBER, "The stream number provided was invalid."},
      {MF_E_INVALIDMEDIATYPE,
       "The data specified for the media type is invalid, inconsistent, "
       "or not supported by this object."},
      {MF_E_NO_MORE_TYPES,
       "An object ran out of media types to suggest therefore the requested "
       "chain of streaming objects cannot be completed."},
      {MF_E_INVALIDTYPE, "The requested attribute is not of the requested type."},
      {MF_E_ATTRIBUTENOTFOUND, "The requested attribute was not found."},
      {MF_E_PLATFORM_NOT_INITIALIZED, "The platform has not been started."},
      {MF_E_BAD_STARTUP_VERSION, "The requested startup version is not supported."},
      {MF_E_SHUTDOWN, "The object has been shut down."},
      {MF_E_UNSUPPORTED_FORMAT, "The format is not supported."},
  };
  for (const auto& [result, text] : messages) com::registerResultMessage(result, text);
  return true;
}();

}  // namespace
}  // namespace nrv::mf
