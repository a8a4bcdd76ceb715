#pragma once
// Sorting layers: named drawing layers in a fixed, registered order. Renderers of a later
// layer draw above those of an earlier one. "Default" always exists. A renderer whose layer
// is not registered is not drawn, and its layer name is logged as an error once.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  /// Adds a layer above every registered one. Registering a name twice logs an error and
  /// keeps its first place. Returns the layer's index.
  static int Register(std::string name);
  /// Replaces the whole order, first = drawn first. "Default" is put first if not listed.
  static void SetLayers(std::vector<std::string> namesInOrder);
  /// The layer's place in the order, or -1 if it is not registered.
  static int IndexOf(std::string_view name);
  /// Every layer, in drawing order.
  static const std::vector<std::string>& layers();
};

}  // namespace engine
