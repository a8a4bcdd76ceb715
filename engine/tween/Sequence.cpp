/*
 * Adds tweens, callbacks and gaps to a timeline through a weak handle. Builder calls first go
 * through Editable, which yields the timeline only while it is outside any other timeline and has
 * not been updated; Place then checks the child in the same way before handing it over. A refused
 * call leaves the timeline as it was and still returns the handle, so a chain goes on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

// A dead handle gives nullptr silently; the other refusals log a warning that names `call`.
detail::SequenceCore* Sequence::Editable(const char* call) const {
  auto core = core_.lock();
  if (!core) return nullptr;
  const char* problem = nullptr;
  if (core->parent)
    problem =
        "the timeline is already inside another timeline, which fixed its length when it "
        "was added. Finish building it first";
  else if (!core->Untouched())
    problem =
        "the timeline has already started playing. Build a timeline completely in the "
        "call that creates it";
  if (problem) {
    Debug::LogWarning(std::string("Sequence::") + call + " ignored: " + problem + ".");
    return nullptr;
  }
  return static_cast<detail::SequenceCore*>(core.get());
}

void Sequence::Place(const char* call, float time, bool atEnd, const TweenHandle& tween) {
  detail::SequenceCore* timeline = Editable(call);
  if (!timeline) return;
  std::shared_ptr<detail::TweenCore> child = tween.core_.lock();
  const char* problem = nullptr;
  if (!child)
    problem = "the tween is gone (completed, killed, or never made)";
  else if (child->parent)
    problem = "the tween is already inside a timeline";
  else if (!child->Untouched())
    problem = "the tween has already started playing on its own; add it in the call that made it";
  // Editable only passes a timeline without a parent, so what this walk meets is the timeline
  // itself: it stops a timeline from being added to itself and so owning itself.
  for (const detail::TweenCore* t = timeline; t && !problem; t = t->parent)
    if (t == child.get()) problem = "a timeline cannot contain itself";
  if (problem) {
    Debug::LogWarning(std::string("Sequence::") + call + " ignored: " + problem + ".");
    return;
  }
  // Must come before Insert, which measures the length: endless loops would put the timeline's end
  // at infinity.
  if (child->loops < 0) {
    Debug::LogWarning(std::string("Sequence::") + call +
                      ": a tween that loops forever would never end inside a timeline; it plays "
                      "once. Loop the timeline instead.");
    child->loops = 1;
  }
  timeline->Insert(atEnd ? timeline->end() : time, std::move(child));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  Place("Append", 0, true, tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
  Place("Insert", time, false, tween);
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (auto* timeline = Editable("InsertCallback"))
    timeline->InsertCallback(time, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* timeline = Editable("AppendCallback"))
    timeline->InsertCallback(timeline->end(), std::move(callback));
  return *this;
}

// A negative interval counts as 0, so the end cannot move back over items already placed.
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* timeline = Editable("AppendInterval"))
    timeline->AppendInterval(std::max(seconds, 0.0f));
  return *this;
}

}  // namespace engine
