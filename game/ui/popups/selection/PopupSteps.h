#pragma once
// The entrance both selection popups share.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

/// Opens `owner`'s popup: `lockGroup`, `popup` and `btnClose` off; at 0.01 s `popup` shows, at
/// 0.4 s `btnClose` (its VelaUIView). A timeline of an earlier opening is dropped.
void ShowPopupSteps(engine::Component& owner, const engine::Ref<engine::GameObject>& lockGroup,
                    const engine::Ref<VelaUIView>& popup,
                    const engine::Ref<VelaUIButton>& btnClose);

}  // namespace game
