#pragma once
// The scene "Prototype": the earlier board, which no scene of the game's own flow opens (a
// developer reaches it with --scene Prototype). Its controller loads the level templates on a
// canvas of 1080 × 1920 units; the win screen's button goes on to the next level.

namespace game {

inline constexpr const char* kPrototypeScene = "Prototype";

/// Builds the scene's objects in the active scene (the level templates must be registered).
void BuildPrototypeScene();

/// Registers the scene "Prototype" and the level templates it loads.
void RegisterPrototypeScene();

}  // namespace game
