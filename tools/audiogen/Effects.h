#pragma once
// The effects' recipes: short sounds, each built from tones and filtered noise.

#include <vector>

#include "tools/audiogen/Catalogue.h"

namespace audiogen {

/// One recipe per effect, in the order the game names them.
std::vector<SoundRecipe> EffectRecipes();

}  // namespace audiogen
