/*
 * Joins the effect and music recipes into one list and renders a recipe by calling its generator,
 * then mastering the result in place.
 */
#include "tools/audiogen/Catalogue.h"

#include "tools/audiogen/Effects.h"
#include "tools/audiogen/Master.h"
#include "tools/audiogen/Music.h"

namespace audiogen {

const std::vector<SoundRecipe>& Catalogue() {
  // Built by the first call; later calls return the same vector.
  static const std::vector<SoundRecipe> all = [] {
    std::vector<SoundRecipe> recipes = EffectRecipes();
    for (SoundRecipe& loop : MusicRecipes()) recipes.push_back(std::move(loop));
    return recipes;
  }();
  return all;
}

Samples MakeSound(const SoundRecipe& recipe) {
  Samples samples = recipe.make();
  Master(samples, recipe.loop ? kMusicRmsDb : kEffectRmsDb);
  return samples;
}

}  // namespace audiogen
