/*
 * Sends every effect through Play, which reads the sound switch and the source at each call, so a
 * flipped switch counts from the next effect on. Awake registers this object in three places, as
 * its own instance, the kit's sound service and the board's, and OnDestroy withdraws it from them.
 * The named methods differ only in the clip they pass.
 */
#include "game/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/profile/Config.h"

namespace game {

void SoundManager::Awake() {
  instance.Claim(this);
  KitSounds::installed.Claim(this);
  SetBoardSounds(this);
  engine::DontDestroyOnLoad(&gameObject());
  audioSound = GetComponent<engine::AudioSource>();
}

void SoundManager::OnDestroy() {
  // The board's service is cleared only while it is still this object, so one installed later
  // stays in place.
  if (CurrentBoardSounds() == this) SetBoardSounds(nullptr);
  KitSounds::installed.Release(this);
  instance.Release(this);
}

void SoundManager::Play(const Clip& clip) {
  if (!Config::isSound) return;
  engine::AudioSource* source = audioSound.get();
  // Without a source the effect is dropped before the log line, so a logged name means that its
  // clip was handed to the source.
  if (!source) return;
  // With --log, every effect is named as it is started: the journeys check the sound switch by it.
  if (clip) engine::Debug::Log("sound effect " + clip->name());
  source->PlayOneShot(clip);
}

void SoundManager::PlaySound_Click() { Play(click2); }
void SoundManager::PlaySound_BlockClick() { Play(block_click); }
void SoundManager::PlaySound_Wind() { Play(sfx_wind); }
void SoundManager::PlaySound_BlockMoveFinish() { Play(blockMoveFinish); }
void SoundManager::PlaySound_FreeBlock() { Play(free_block); }
void SoundManager::PlaySound_Clear() { Play(blockClear); }
void SoundManager::PlaySound_NoMoreMove() { Play(no_more_move); }
void SoundManager::PlaySound_ShowBoard() { Play(showBoard); }
void SoundManager::PlaySound_ShowView() { Play(showView); }
void SoundManager::PlaySound_HideView() { Play(hideView); }
void SoundManager::PlaySound_Popup() { Play(sfx_popup); }
void SoundManager::PlaySound_Win() { Play(win); }
void SoundManager::PlaySound_WinStarPop() { Play(winstarPop); }
void SoundManager::PlaySound_GameOver() { Play(game_over); }
void SoundManager::PlaySound_Cash() { Play(blockCash); }
void SoundManager::PlaySound_Reward() { Play(reward); }
void SoundManager::PlaySound_PhaoGiay() { Play(phaogiay); }
void SoundManager::PlaySound_Notification() { Play(notification); }
void SoundManager::PlaySound_Voice() { Play(voice); }
void SoundManager::PlaySound_Gold() { Play(gold); }
void SoundManager::PlaySound_Horeo() { Play(horeo); }

}  // namespace game
