/*
 * Ties the dispatcher to the engine: updates drain its queue, destruction reports the driver gone.
 */
#include "sdk_bridge/dispatch/DispatcherDriver.h"

#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {

void DispatcherDriver::Update() { MainThreadDispatcher::Drain(); }

void DispatcherDriver::OnDestroy() { MainThreadDispatcher::OnDriverDestroyed(this); }

}  // namespace sdk_bridge
