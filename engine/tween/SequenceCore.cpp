/*
 * Plays a timeline by sweeping a playhead over items sorted by start time. Render splits a
 * position into a loop and a time within it, and carries the playhead through the loop boundaries
 * in between. Sweep visits the items in the direction of travel, and Visit gives an item's tween
 * its local position or fires its callback. loop_ and playhead_ persist between calls, so a Render
 * plays just the stretch since the last one.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}

// Minus infinity rather than 0, so that items at time 0 still lie ahead of the first sweep.
SequenceCore::SequenceCore() : playhead_(-kInfinity) { ease = Ease::Linear; }

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> tween) {
  tween->parent = this;
  // Start and length are fixed here, once: a tween with delay 0.5 and two 0.3 s loops, inserted at
  // 1, runs from 1.5 to 2.1.
  const double start = std::max(0.0, time) + tween->delay;
  const double length = tween->Length();
  Add({start, length, std::move(tween), {}});
}

void SequenceCore::InsertCallback(double time, std::function<void()> callback) {
  Add({std::max(0.0, time), 0, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) { SetLoopDuration(end() + seconds); }

void SequenceCore::Add(Item item) {
  SetLoopDuration(std::max(end(), item.start + item.length));
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double t, const Item& i) { return t < i.start; });
  items_.insert(at, std::move(item));
}

double SequenceCore::Playhead(std::int64_t loop, double time) const {
  return !Restarts() && loop % 2 == 1 ? end() - time : time;
}

void SequenceCore::Render(double position) {
  if (end() <= 0) {
    Sweep(playhead_, 0);
    return;
  }
  const std::int64_t last = LastLoop();
  const double index = std::floor(position / end());
  // Capping at the last loop makes the very end belong to it: with three 2 s loops, position 6 is
  // loop 2 at time 2, not loop 3 at time 0.
  const std::int64_t target = index <= 0 ? 0 : std::min(static_cast<std::int64_t>(index), last);
  const double time = std::clamp(position - target * end(), 0.0, end());
  while (loop_ < target) {
    if (!Sweep(playhead_, Playhead(loop_, end()))) return;
    ++loop_;
    if (Restarts()) {
      // Rewinds in reverse order, so where tweens share a value the earliest one's start value is
      // written last and stays.
      for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        if (item->tween) item->tween->Seek(false);
      playhead_ = -kInfinity;
    }
  }
  while (loop_ > target) {
    if (!Sweep(playhead_, Playhead(loop_, 0))) return;
    --loop_;
    if (Restarts()) {
      for (auto& item : items_)
        if (item.tween) item.tween->Seek(true);
      playhead_ = kInfinity;
    }
  }
  Sweep(playhead_, Playhead(loop_, time));
}

bool SequenceCore::Sweep(double from, double to) {
  if (from == to) return Alive();
  const bool forward = to > from;
  const std::size_t n = items_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Visit(items_[forward ? k : n - 1 - k], forward, from, to);
    if (!Alive()) return false;
  }
  playhead_ = to;
  return true;
}

void SequenceCore::Visit(Item& item, bool forward, double from, double to) {
  const double start = item.start;
  const double end = item.start + item.length;
  // An item that ends where the sweep begins was handled by the sweep before: going from 0.1 to
  // 0.2 skips a callback at 0.1 and fires one at 0.2.
  const bool touched = forward ? start <= to + kTweenEpsilon && end > from + kTweenEpsilon
                               : end >= to - kTweenEpsilon && start < from - kTweenEpsilon;
  if (!touched) return;
  if (!item.tween) {
    Invoke(item.callback);
    return;
  }
  TweenCore& tween = *item.tween;
  if (forward) {
    const bool reachesEnd = to + kTweenEpsilon >= end;
    tween.Goto(reachesEnd ? item.length : std::max(0.0, to - start));
    if (reachesEnd && tween.onComplete && tween.OwnersAlive()) tween.Invoke(tween.onComplete);
  } else {
    tween.Goto(to - kTweenEpsilon <= start ? 0 : std::min(item.length, to - start));
  }
}

void SequenceCore::Seek(bool toEnd) {
  if (!OwnersAlive() || (!toEnd && !played())) return;
  // A yoyo that ends on a backward loop ends where it began.
  const bool valuesAtStart = !toEnd || (!Restarts() && LastLoop() % 2 == 1);
  if (valuesAtStart) {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
      if (item->tween) item->tween->Seek(false);
  } else {
    for (auto& item : items_)
      if (item.tween) item.tween->Seek(true);
  }
  // The playhead moves along with the values; otherwise the next Render would sweep from the old
  // place.
  loop_ = toEnd ? LastLoop() : 0;
  playhead_ = toEnd ? Playhead(loop_, end()) : -kInfinity;
}

}  // namespace engine::detail
