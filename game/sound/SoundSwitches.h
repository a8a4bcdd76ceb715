#pragma once
// The sound and music switches as the pause and settings popups flip them: each saves the
// profile's setting at once; music starts or stops with its switch.

namespace game {

/// Turns the effects off when on, on when off.
void ToggleSound();
/// Turns the music off (stopping it at once) when on, on (starting it) when off.
void ToggleMusic();

}  // namespace game
