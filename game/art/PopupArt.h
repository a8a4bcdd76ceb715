#pragma once
// The popups' shared pictures, every one under "Sprite/Popup/…": the cream panel and its
// recessed inset (9-slice), the title ribbon (sliced sideways), wide buttons in four colours
// ("btn_green", "btn_orange", "btn_blue", "btn_red", 9-slice), the round close button, the
// full-screen dim, big lit and dark stars ("star_on", "star_off"), the coin, the sound and music
// switch icons ("icon_sound_on", "icon_sound_off", "icon_music_on", "icon_music_off"), the
// button icons ("icon_home", "icon_restart", "icon_next") and the light rays behind a prize.

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Popup/…" picture.
std::vector<ArtPicture> DrawPopupArt();

}  // namespace game::art
