/*
 * Runs a template's factory inside a ConstructionScope and returns the root it built; a missing
 * template or a null root raises MissingResourceError with the path.
 */
#include "engine/io/Template.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* Instantiate(const Template& original, Transform* parent) {
  if (!original)
    throw MissingResourceError("Cannot copy the template \"" + original.path() +
                               "\": no such resource. Register it with "
                               "Resources::RegisterTemplate or check the path.");
  ConstructionScope scope;
  GameObject* root = (*original.factory_)(parent);
  if (!root)
    throw MissingResourceError("The template \"" + original.path() +
                               "\" built nothing: its factory returned no object.");
  // Covers a factory that ignored its argument; done before the scope closes, so hooks find the
  // requested parent.
  if (root->transform().parent() != parent) root->transform().SetParent(parent, false);
  return root;
}

}  // namespace engine
