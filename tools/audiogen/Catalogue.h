#pragma once
// Every sound the game plays, by the file name it loads it under (a path under audio/ without
// the extension): the effects and the background loops.

#include <string>
#include <vector>

#include "tools/audiogen/Signal.h"

namespace audiogen {

struct SoundRecipe {
  std::string name;
  bool loop = false;
  Samples (*make)() = nullptr;  ///< the raw sound, before mastering
};

/// The effects, then the loops.
const std::vector<SoundRecipe>& Catalogue();
/// The sound `recipe` makes, mastered to its level.
Samples MakeSound(const SoundRecipe& recipe);

}  // namespace audiogen
