/*
 * Builds the JSON objects that set the mask and the zebra pattern.
 */
#include "ui/toolbar/capture_worker_messages.h"

namespace nrv::ui {

nlohmann::ordered_json maskMessage(const core::RectF& rect, bool active) {
  nlohmann::ordered_json message = nlohmann::ordered_json::object();
  message["mTop"] = rect.top;
  message["mLeft"] = rect.left;
  // Workers get extents, not edges: left 640 and right 1280 give a width of 640.
  message["mWidth"] = rect.right - rect.left;
  message["mHeight"] = rect.bottom - rect.top;
  message["mActive"] = active;
  return message;
}

nlohmann::ordered_json zebraMessage(bool enabled, double threshold) {
  nlohmann::ordered_json zebra = nlohmann::ordered_json::object();
  zebra["enabled"] = enabled;
  zebra["threshold"] = threshold;
  // A braced string and value pair becomes an object member, not an array.
  return nlohmann::ordered_json{{"zebra", zebra}};
}

}  // namespace nrv::ui
