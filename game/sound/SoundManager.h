#pragma once
// SoundManager: the one component that plays every sound effect, one operation per effect, on
// the audio source of its own object. It lives for the whole process (it survives scene loads)
// and installs itself as the board's and the UI kit's sound service. Every effect plays once,
// as a one-shot that overlaps whatever plays, and only while the player's sound switch
// (Config::isSound) is on at the call; otherwise it does nothing. Main thread.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "game/board/BoardSounds.h"
#include "game/ui/kit/KitSounds.h"

namespace game {

class SoundManager : public engine::Component, public BoardSounds, public KitSounds {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  SoundManager() = default;
  bool operator==(const SoundManager&) const = default;

  /// The manager of this process, or null before it is created and after it is destroyed.
  static inline engine::InstanceHandle<SoundManager> instance;

  /// The source every effect plays on: the one on this object, taken when it is created.
  engine::Ref<engine::AudioSource> audioSound;
  // The effects; click1 and click3 are wired but never played.
  Clip click1, click2, click3, block_click, blockMoveFinish, blockCash, blockClear, voice,
      free_block, game_over, gold, horeo, no_more_move, phaogiay, sfx_popup, sfx_wind, showBoard,
      win, showView, hideView, winstarPop, notification, reward;

  /// A button starts its click.
  void PlaySound_Click() override;
  void PlaySound_BlockClick() override;
  void PlaySound_Wind() override;
  void PlaySound_BlockMoveFinish() override;
  void PlaySound_FreeBlock() override;
  void PlaySound_Clear() override;
  void PlaySound_NoMoreMove() override;
  void PlaySound_ShowBoard() override;
  /// The game HUD or the menu starts to appear.
  void PlaySound_ShowView();
  /// The menu leaves for the game scene.
  void PlaySound_HideView();
  /// A popup opens.
  void PlaySound_Popup();
  /// The win popup's sequence.
  void PlaySound_Win();
  /// A star or a reward tile pops in.
  void PlaySound_WinStarPop();
  /// The lose popup opens.
  void PlaySound_GameOver();
  /// Coins or items are granted.
  void PlaySound_Cash();
  /// The reward popup opens.
  void PlaySound_Reward();
  /// The chest bursts open.
  void PlaySound_PhaoGiay();
  /// A shop adds a notice.
  void PlaySound_Notification() override;
  void PlaySound_Voice();
  void PlaySound_Gold();
  void PlaySound_Horeo();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Play(const Clip& clip);
};

}  // namespace game
