#pragma once
// The background loops: chord pads, a plucked arpeggio, a bass and a light melody, written
// around a loop so that every note that rings past the end sounds again from the start.

#include <vector>

#include "tools/audiogen/Catalogue.h"

namespace audiogen {

/// One recipe per loop ("music/bg1", "music/bg2").
std::vector<SoundRecipe> MusicRecipes();

}  // namespace audiogen
