#pragma once
// The Java HostStoreCatalogCallback of one catalogue request. Every answer for its request id is
// posted to the main thread, where `completed` gets the result JSON ("{}" when Java sent none):
// a second answer is delivered like the first (catalogue code keeps only newer revisions).
// Answers carrying another id are ignored.

#include <functional>
#include <string>

#include "engine/java/JavaProxy.h"

namespace sdk_bridge {

using StoreCatalogCompleted = std::function<void(const std::string& resultJson)>;

class StoreCatalogProxy : public engine::JavaProxy {
 public:
  StoreCatalogProxy(std::string requestId, StoreCatalogCompleted completed);

  const std::string& RequestId() const { return _requestId; }

 private:
  void OnResult(const std::string& requestId, const std::string& resultJson);

  std::string _requestId;
  StoreCatalogCompleted _completed;
};

}  // namespace sdk_bridge
