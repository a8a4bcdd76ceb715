/*
 * Edits and looks up the list of layer names held by the RenderSystem. A layer's index is simply
 * its position in that list, so SetLayers can make indices obtained earlier point at other layers.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"

namespace engine {

int SortingLayer::Register(std::string name) {
  RenderSystem& system = RenderSystem::Require();
  // A negative index means the name is free.
  if (int index = system.SortingLayerIndex(name); index >= 0) {
    Debug::LogError("Sorting layer '" + name + "' is already registered (at place " +
                    std::to_string(index) + "); it keeps that place.");
    return index;
  }
  system.sortingLayers().push_back(std::move(name));
  return static_cast<int>(system.sortingLayers().size()) - 1;
}

// Rebuilds the list in place, dropping repeats: {"A", "B", "A"} becomes Default, A, B and logs one
// error.
void SortingLayer::SetLayers(std::vector<std::string> namesInOrder) {
  if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end())
    namesInOrder.insert(namesInOrder.begin(), "Default");
  std::vector<std::string>& layers = RenderSystem::Require().sortingLayers();
  layers.clear();
  for (std::string& name : namesInOrder)
    if (std::find(layers.begin(), layers.end(), name) == layers.end())
      layers.push_back(std::move(name));
    else
      Debug::LogError("Sorting layer '" + name + "' is listed twice; it keeps its first place.");
}

int SortingLayer::IndexOf(std::string_view name) {
  return RenderSystem::Require().SortingLayerIndex(name);
}

// This is the live list, not a copy: Register and SetLayers change it under the caller.
const std::vector<std::string>& SortingLayer::layers() {
  return RenderSystem::Require().sortingLayers();
}

}  // namespace engine
