#pragma once
// The two persistent sound objects with the game's clips: "SoundManager" with every effect and
// "MusicManager" with the background tracks, each on an audio source of its own. Clips load
// from audio/<field name> and audio/music/bg<N>. Main thread.

namespace game {

/// Creates whichever of the two objects does not exist yet (both at start, new ones after a
/// sign-out destroyed them); the ones alive are kept.
void CreateSoundServices();
/// Destroys both objects (at the end of the frame), so that the next CreateSoundServices makes
/// new ones: the clean-up of a sign-out's restart.
void DestroySoundServices();

}  // namespace game
