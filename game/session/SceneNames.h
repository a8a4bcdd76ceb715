#pragma once
// The names of the game's own scenes, as the controllers load them. The first scene is loaded
// by its build index, 0.

namespace game {

inline constexpr const char* kFirstScene = "PreLoad";
inline constexpr const char* kLoadScene = "LoadScene";
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kPlayScene = "Play";

}  // namespace game
