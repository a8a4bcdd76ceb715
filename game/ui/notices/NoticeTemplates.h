#pragma once
// The notice view's template, registered as the resource "ItemNotification": a dark rounded
// panel ("bg") with a white centred text ("txtContent") in the default font, sized for the
// overlay's 1242 × 2208 reference resolution.

namespace game {

/// Registers the "ItemNotification" template with the current engine. Main thread.
void RegisterNoticeTemplates();

}  // namespace game
