#pragma once
// The game's real content on a headless engine with a bound profile (the HUD suite's fixture),
// plus what the chest and reward tests share: taps on UI objects by their screen rectangle and
// the profile's booster counts, the sounds played.

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/PlaySceneFixture.h"

namespace game::testing {

class RewardsFixture : public PlaySceneFixture {
 protected:
  using SHOPITEM = Config::SHOPITEM;

  /// A real press and release at the centre of `go` on screen.
  void Tap(const engine::GameObject& go) {
    const engine::Rect r =
        static_cast<const engine::RectTransform&>(go.transform()).GetScreenRect();
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    app.PressAt(centre);
    app.Step();
    app.ReleaseAt(centre);
    app.Step();
  }
  /// How often the clip `name` has played.
  int Plays(const char* name) {
    return app.engine().GetSystem<engine::AudioSystem>()->CountPlays(name);
  }
  /// Coins and the three booster counts of the profile, by SHOPITEM.
  static std::map<SHOPITEM, int> Holdings() {
    return {{SHOPITEM::COIN, Config::currCoin},
            {SHOPITEM::UNDO, Count(ITEMHELP_TYPE::UNDO)},
            {SHOPITEM::SUGGEST, Count(ITEMHELP_TYPE::SUGGEST)},
            {SHOPITEM::SHUFFLE, Count(ITEMHELP_TYPE::SHUFFLE)}};
  }
  /// `before` with every entry of `entries` added.
  static std::map<SHOPITEM, int> Plus(std::map<SHOPITEM, int> before,
                                      const std::vector<ConfigItemShopData>& entries) {
    for (const ConfigItemShopData& e : entries) before[e.shopItemType] += e.countItem;
    return before;
  }
  /// Reads the profile back from its save file, as the next start would.
  static void Restart() {
    LumenSave::Unbind();
    Config::ResetProfile();
    LumenSave::Bind("player");
  }
};

}  // namespace game::testing
