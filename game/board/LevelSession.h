#pragma once
// What the board asks of the game scene that plays it. The board cannot name the game scene (it
// sits above the board), so the game scene installs itself here in Awake and removes itself in
// OnDestroy. Without one installed the board logs each call it would have made and skips it.
// Main thread.

#include <string_view>

namespace game {

// What the board asks of the game scene that plays it.
class LevelSession {
 public:
  virtual ~LevelSession() = default;
  /// No state: lets a component that implements it keep its defaulted authored comparison.
  bool operator==(const LevelSession&) const = default;
  virtual int level() const = 0;  // 1-based level being played
  virtual bool isPlayTest() const = 0;
  virtual void SetStartPlayingGame() = 0;
  virtual void SetAddScore() = 0;
  virtual void SetGameWin() = 0;
  virtual void SetGameLose() = 0;
  virtual void SetSuggestSuccess() = 0;
  virtual void HideTut_HandGuide() = 0;
  virtual void ShowTut2() = 0;
  virtual void HideTut1() = 0;
};

/// Installs the game scene the board reports to, replacing the previous one; null removes it.
void SetLevelSession(LevelSession* session);
/// The installed game scene, or null (the board then logs the call and skips it).
LevelSession* CurrentLevelSession();
/// The installed game scene; when there is none, logs that `call` was skipped and returns null.
LevelSession* CurrentLevelSessionFor(std::string_view call);

}  // namespace game
