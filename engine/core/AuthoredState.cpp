// AuthoredStateDifferences: walks two hierarchies side by side, first pairing their objects
// and components (so that references into each tree can be matched), then comparing them.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Climbs the parent links and puts each name in front, so C under B under A reads "A/B/C".
std::string PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// Two objects at the same position in their trees; both pointers are borrowed, so neither tree may
// change during the comparison.
struct Pair {
  const GameObject* original;
  const GameObject* copy;
};

// Pairs objects by position in the hierarchy; a shape mismatch is a difference, and the
// unmatched part is not compared further.
void PairUp(const GameObject& a, const GameObject& b, std::vector<Pair>& pairs,
            std::vector<std::string>& differences) {
  // The pair is recorded before the child counts are checked, so an object whose children don't
  // match still has its own fields and components compared.
  pairs.push_back({&a, &b});
  const Transform& ta = a.transform();
  const Transform& tb = b.transform();
  if (ta.childCount() != tb.childCount()) {
    differences.push_back(PathOf(a) + ": " + std::to_string(ta.childCount()) +
                          " children, the copy " + std::to_string(tb.childCount()));
    return;
  }
  for (int i = 0; i < ta.childCount(); ++i)
    PairUp(ta.GetChild(i)->gameObject(), tb.GetChild(i)->gameObject(), pairs, differences);
}

}  // namespace

std::vector<std::string> AuthoredStateDifferences(const GameObject& original,
                                                  const GameObject& copy) {
  std::vector<std::string> differences;
  std::vector<Pair> pairs;
  PairUp(original, copy, pairs, differences);

  // Every pair is mapped before the first comparison, because a component may refer to an object
  // or component that comes later in the walk. Components pair by index up to the shorter list,
  // whatever their types.
  detail::Correspondence correspondence;
  for (const Pair& p : pairs) {
    correspondence.Map(p.original, p.copy);
    const auto& a = p.original->components();
    const auto& b = p.copy->components();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      correspondence.Map(a[i].get(), b[i].get());
  }

  // The mapping is reached through a static pointer while the comparisons run. The earlier value
  // is kept and put back at the end, since the local mapping dies with this call.
  const detail::Correspondence* previous = detail::Correspondence::current;
  detail::Correspondence::current = &correspondence;
  for (const Pair& p : pairs) {
    const GameObject& a = *p.original;
    const GameObject& b = *p.copy;
    std::string path = PathOf(a);
    if (a.name() != b.name())
      differences.push_back(path + ": the copy is named '" + b.name() + "'");
    if (a.tag() != b.tag())
      differences.push_back(path + ": tag '" + a.tag() + "', the copy '" + b.tag() + "'");
    if (a.layer() != b.layer()) differences.push_back(path + ": a different layer");
    if (a.activeSelf() != b.activeSelf()) differences.push_back(path + ": a different activeSelf");
    // With unequal counts the indexes no longer line up: one missing component at the front would
    // make each later one look different. The counts are reported once and the walk goes on to the
    // next object.
    if (a.components().size() != b.components().size()) {
      differences.push_back(path + ": " + std::to_string(a.components().size()) +
                            " components, the copy " + std::to_string(b.components().size()));
      continue;
    }
    for (std::size_t i = 0; i < a.components().size(); ++i) {
      const Component& ca = *a.components()[i];
      const Component& cb = *b.components()[i];
      std::string type = detail::DemangledName(typeid(ca));
      // The types must match before sameAuthored is called, as it takes both components by base
      // reference and is chosen from the original's side alone.
      if (typeid(ca) != typeid(cb)) {
        differences.push_back(path + ": " + type + ", the copy " +
                              detail::DemangledName(typeid(cb)));
        continue;
      }
      // Three outcomes: no value means the type declares no comparison, which is reported as a
      // difference too; false means the fields differ; true adds nothing.
      std::optional<bool> same = a.cloners_[i]->sameAuthored(ca, cb);
      if (!same)
        differences.push_back(path + ": " + type +
                              " declares no authored comparison; add `bool operator==(const " +
                              type + "&) const = default;` and mark its runtime members Runtime<>");
      else if (!*same)
        differences.push_back(path + ": " + type + " differs from the original");
    }
  }
  detail::Correspondence::current = previous;
  return differences;
}

}  // namespace engine
