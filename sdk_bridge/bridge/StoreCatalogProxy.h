#pragma once
// The Java HostStoreCatalogCallback of one catalogue request. Every answer for its request id
// that reaches it is posted to the main thread, where `completed` gets the result JSON ("{}"
// when Java sent none); the owner lets it go once one was delivered, and later answers are
// dropped. Answers carrying another id are ignored.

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
