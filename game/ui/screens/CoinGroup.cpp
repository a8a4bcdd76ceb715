/*
 * Redraws the coin text from Config::currCoin, at start and on each change; the amount the event
 * passes is ignored.
 */
#include "game/ui/screens/CoinGroup.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/profile/Config.h"

namespace game {

void CoinGroup::Start() {
  Config::OnChangeCoin.Add([this](int) { ShowCoin(); }, this);
  ShowCoin();
}

void CoinGroup::OnDestroy() { Config::OnChangeCoin.RemoveAll(this); }

void CoinGroup::ShowCoin() {
  if (!txtCoin) return;
  engine::Transform& text = txtCoin->transform();
  // A punch cut short leaves the text at an in-between scale, so the scale is reset before the new
  // relative punch builds on it.
  engine::Tweens::Kill(&text);
  txtCoin->SetText(std::to_string(Config::currCoin));
  text.SetLocalScale({1, 1, 1});
  engine::Tweens::PunchScale(text, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2)
      .SetEase(engine::Ease::InOutBack)
      .SetRelative()
      .SetLoops(3);
}

}  // namespace game
