#pragma once
// The close step the shops' popups share.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class VelaUIView;

/// The close button's action: raise `lockGroup` (no more taps) and hide `popup`.
void LockAndHide(const engine::Ref<engine::GameObject>& lockGroup,
                 const engine::Ref<VelaUIView>& popup);

}  // namespace game
