/*
 * Queues, merges, places and fades notices inside the screen's safe area. Submit folds a text into
 * a matching notice or inserts it into pending_, which is sorted by priority; TryPresent moves the
 * front one to visible_, kept in order of presentation, with a view from pool_ or the factory.
 * Tick has to be called regularly, as it expires, presents and paints. Changes to what is on
 * screen set layoutDirty_, which makes the next Paint reflow. Times come from the callers, so they
 * must all use one clock.
 */
#include "game/ui/notices/NoticeBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using engine::Clamp01;
using engine::Rect;

// ── Notice ──────────────────────────────────────────────────────────────────────────────

std::string NoticeBoard::Notice::DisplayText() const {
  // An amount is appended to the text, so "coin +" with a total of 150 reads "coin +150".
  if (Amount) return Content + std::to_string(*Amount);
  if (Messages && !Messages->empty()) {
    std::string joined;
    for (const std::string& line : *Messages) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
  }
  return Content;
}

// Amounts add up, while differing texts become a list with the newest first. "A" merged with "B"
// gives B, A; another "A" moves to the front instead of appearing twice. Beyond MaxLines the
// oldest text falls off. A repeat of the only text just renews the times.
void NoticeBoard::Notice::Merge(const std::string& text, std::optional<std::int64_t> amount,
                                double now) {
  if (Amount) {
    *Amount += amount.value_or(0);
  } else if (Messages || text != Content) {
    if (!Messages) Messages = std::vector<std::string>{Content};
    std::erase(*Messages, text);
    Messages->insert(Messages->begin(), text);
    if (Messages->size() > static_cast<std::size_t>(std::max(Options.MaxLines, 1)))
      Messages->pop_back();
  }
  LastUpdate = now;
  // Only a notice on screen has a hold time to extend, and the max keeps a merge from shortening
  // it.
  if (View) HoldUntil = std::max(HoldUntil, now + std::max(Options.Duration, 0.0f));
}

// ── Queue ───────────────────────────────────────────────────────────────────────────────

NoticeBoard::NoticeBoard(std::function<NoticeView*()> makeView, std::function<Geometry()> geometry)
    : makeView_(std::move(makeView)), geometry_(std::move(geometry)) {}

// Returns the handle of the new notice or of the one merged into, or 0 when the text is refused:
// owner gone, board busy under DropIfBusy, or queue full.
std::int64_t NoticeBoard::Submit(const std::string& text, std::optional<std::int64_t> amount,
                                 const NoticeOptions& options, double now) {
  if (!options.Owner.IsLive()) return 0;
  // Expired notices must go first, or they could absorb the text or take up a slot.
  Prune(now);
  if (!options.MergeKey.empty() && options.MergeWindow > 0) {
    Notice* target = FindMergeTarget(pending_, text, amount, options, now);
    if (!target) target = FindMergeTarget(visible_, text, amount, options, now);
    if (target) {
      target->Merge(text, amount, now);
      if (target->View) layoutDirty_ = true;
      return target->Handle;
    }
  }
  bool canShowNow = static_cast<int>(visible_.size()) < MaxVisible && now >= nextPresentation_;
  if (options.Overflow == NoticeQueuePolicy::DropIfBusy && !(canShowNow && pending_.empty())) return 0;
  // The last pending notice has the lowest priority, so a full queue gives up that one, and only
  // to a strictly higher priority.
  if (static_cast<int>(pending_.size()) >= MaxPending) {
    if (pending_.back().Options.Priority >= options.Priority) return 0;
    pending_.pop_back();
  }
  Notice notice;
  notice.Handle = ++nextHandle;
  notice.Options = options.Snapshot();
  notice.Content = text;
  notice.Amount = amount;
  notice.LastUpdate = now;
  // Inserting before the first lower priority keeps equals in order of arrival: a new 3 in 5, 3,
  // 3, 1 goes just before the 1.
  auto lower = std::find_if(pending_.begin(), pending_.end(), [&](const Notice& n) {
    return n.Options.Priority < notice.Options.Priority;
  });
  std::int64_t handle = notice.Handle;
  pending_.insert(lower, std::move(notice));
  // Presenting at once avoids waiting for the next Tick. The notice presented is the front of the
  // queue, not necessarily this one.
  if (TryPresent(now)) Paint(now);
  return handle;
}

// Searches from the back of the list for a notice with the same key, owner and kind (amount or
// text). Amounts must also share their text, since it is their label. The pointer holds only until
// the list changes.
NoticeBoard::Notice* NoticeBoard::FindMergeTarget(std::vector<Notice>& list, const std::string& text,
                                                  std::optional<std::int64_t> amount,
                                                  const NoticeOptions& options, double now) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Notice& n = *it;
    if (n.Options.MergeKey != options.MergeKey) continue;
    if (!n.Options.Owner.SameAs(options.Owner)) continue;
    if (n.Amount.has_value() != amount.has_value()) continue;
    if (amount && n.Content != text) continue;
    // The shorter window decides: with windows of 2 s and 5 s, a text arriving 3 s later does not
    // merge.
    if (now - n.LastUpdate > std::min(n.Options.MergeWindow, options.MergeWindow)) continue;
    return &n;
  }
  return nullptr;
}

void NoticeBoard::Prune(double now) {
  std::erase_if(pending_, [](const Notice& n) { return !n.HasLiveOwner(); });
  // Goes backwards because Release erases the entry and shifts those after it.
  for (std::size_t i = visible_.size(); i-- > 0;)
    if (visible_[i].EndTime() <= now || !visible_[i].HasLiveOwner()) Release(i);
}

// Presents at most one notice per call. Only the front of the queue is considered, so one that has
// to wait holds back those behind it.
bool NoticeBoard::TryPresent(double now) {
  if (pending_.empty() || now < nextPresentation_) return false;
  const Notice& next = pending_.front();
  if (static_cast<int>(visible_.size()) >= MaxVisible) {
    if (next.Options.Overflow != NoticeQueuePolicy::ReplaceOldest) return false;
    // visible_ runs from oldest to newest, so the first match is the oldest notice of no higher
    // priority than the new one.
    auto victim = std::find_if(visible_.begin(), visible_.end(), [&](const Notice& n) {
      return n.Options.Priority <= next.Options.Priority;
    });
    if (victim == visible_.end()) return false;
    Release(static_cast<std::size_t>(victim - visible_.begin()));
  }
  Notice notice = std::move(pending_.front());
  pending_.erase(pending_.begin());
  if (!pool_.empty()) {
    notice.View = pool_.back();
    pool_.pop_back();
  } else {
    notice.View = makeView_();
    ++viewsMade_;
  }
  notice.ShownAt = now;
  // Shown at 100 s with FadeIn 0.2 and Duration 2, a notice holds until 102.2 s; the fade-out
  // comes after that.
  notice.HoldUntil = now + std::max(notice.Options.FadeIn, 0.0f) + std::max(notice.Options.Duration, 0.0f);
  if (notice.View) notice.View->SetShown(true);
  visible_.push_back(std::move(notice));
  layoutDirty_ = true;
  nextPresentation_ = now + PresentationInterval;
  return true;
}

// Takes the notice off screen at once, without a fade, and keeps its view for reuse. References
// into visible_ are invalid afterwards.
void NoticeBoard::Release(std::size_t index) {
  Notice& n = visible_[index];
  if (n.View) {
    n.View->SetShown(false);
    pool_.push_back(n.View);
  }
  visible_.erase(visible_.begin() + static_cast<std::ptrdiff_t>(index));
  layoutDirty_ = true;
}

void NoticeBoard::Hide(std::int64_t handle) {
  // 0 is what Submit returns for a refused text, so it names no notice.
  if (handle == 0) return;
  std::erase_if(pending_, [handle](const Notice& n) { return n.Handle == handle; });
  for (std::size_t i = visible_.size(); i-- > 0;)
    if (visible_[i].Handle == handle) Release(i);
}

void NoticeBoard::ClearByKey(const std::string& key) {
  if (key.empty()) return;
  std::erase_if(pending_, [&key](const Notice& n) { return n.Options.MergeKey == key; });
  for (std::size_t i = visible_.size(); i-- > 0;)
    if (visible_[i].Options.MergeKey == key) Release(i);
}

void NoticeBoard::Clear() {
  pending_.clear();
  for (std::size_t i = visible_.size(); i-- > 0;) Release(i);
  // Lets the next notice appear without waiting out the presentation interval.
  nextPresentation_ = 0;
}

void NoticeBoard::Tick(double now) {
  Prune(now);
  TryPresent(now);
  if (!visible_.empty()) Paint(now);
}

// ── Paint and layout ────────────────────────────────────────────────────────────────────

void NoticeBoard::Paint(double now) {
  Geometry g = geometry_();
  Rect root = g.root;
  // With no usable screen or root nothing is drawn, and layoutDirty_ stays set for a later Paint.
  if (g.screenWidth < 1 || g.screenHeight < 1 || root.width <= 0 || root.height <= 0) return;
  float sw = static_cast<float>(g.screenWidth), sh = static_cast<float>(g.screenHeight);
  const Rect& s = g.safeAreaPixels;
  // Maps safe-area pixels to root units: pixel 100 of 1000 in a root starting at -400 and 800 wide
  // gives -320.
  float left = root.x + root.width * Clamp01(s.x / sw);
  float right = root.x + root.width * Clamp01((s.x + s.width) / sw);
  float bottom = root.y + root.height * Clamp01(s.y / sh);
  float top = root.y + root.height * Clamp01((s.y + s.height) / sh);
  Rect safe{left, bottom, right - left, top - bottom};
  if (layoutDirty_ || safe != safeArea_) {
    safeArea_ = safe;
    Reflow();
  }
  for (const Notice& n : visible_) {
    const NoticeOptions& o = n.Options;
    float fadeIn = o.FadeIn > 0 ? Clamp01(static_cast<float>((now - n.ShownAt) / o.FadeIn)) : 1;
    // Stays 0 until HoldUntil, then climbs to 1 over FadeOut.
    float p = o.FadeOut > 0 ? Clamp01(static_cast<float>((now - n.HoldUntil) / o.FadeOut)) : 0;
    float noticeTop = n.Bounds.yMax();
    // Room to rise: up to the safe top, or to one gap below the nearest notice overhead.
    float freeSpace = safeArea_.yMax() - noticeTop;
    for (const Notice& other : visible_)
      if (other.Bounds.y >= noticeTop && HorizontallyOverlaps(other.Bounds, n.Bounds))
        freeSpace = std::min(freeSpace, other.Bounds.y - noticeTop - gap_);
    // The rise starts fast and slows down: at p = 0.5 it has covered 75% of RiseDistance, unless
    // the free space is less.
    float rise = std::min(std::max(freeSpace, 0.0f), (1 - (1 - p) * (1 - p)) * RiseDistance);
    if (n.View)
      n.View->Draw({n.Bounds.x + n.Bounds.width / 2, n.Bounds.y + n.Bounds.height / 2 + rise},
                   std::min(fadeIn, 1 - p));
  }
}

void NoticeBoard::Reflow() {
  const Rect& s = safeArea_;
  float left = s.x, right = s.xMax(), bottom = s.y, top = s.yMax();
  std::size_t count = visible_.size();
  gap_ = std::min(s.height / 6, StackGap);
  // An equal share of the height left after the gaps, so a full stack fits: 600 high with three
  // notices and gaps of 20 gives about 186.7 each.
  float maxHeight = count ? (s.height - gap_ * static_cast<float>(count - 1)) / count : s.height;
  float total = gap_ * static_cast<float>(count ? count - 1 : 0);
  bool outOfSpace = false;
  for (std::size_t i = 0; i < count; ++i) {
    Notice& n = visible_[i];
    engine::Vec2 size = n.View ? n.View->Layout(n.DisplayText(), n.Options, s.width, maxHeight)
                               : engine::Vec2{};
    const NoticeOptions& o = n.Options;
    // The anchor places the notice's centre, then the edges are clamped: in a safe area from 0 to
    // 1000, a 200-wide notice anchored at 1 moves from 900 to 800.
    float x = o.Offset.x + left + (right - left) * Clamp01(o.Anchor.x) - size.x / 2;
    if (x < left)
      x = left;
    else if (x > right - size.x)
      x = right - size.x;
    float y = o.Offset.y + bottom + Clamp01(o.Anchor.y) * (top - bottom) - size.y / 2;
    if (y < bottom)
      y = bottom;
    else if (y > top - size.y)
      y = top - size.y;
    Rect preferred{x, y, size.x, size.y};
    // Once one notice finds no room, searching for the rest is pointless, as the restacking below
    // moves them all.
    if (!outOfSpace) {
      bool noSpace = false;
      n.Bounds = FindPosition(preferred, i, noSpace);
      outOfSpace = noSpace;
    } else {
      n.Bounds = preferred;
    }
    total += size.y;
  }
  // Stacks every notice downwards from the first one's top, raised if the pile would pass the
  // bottom: with bottom 0, total 300 and a first top of 200, the pile starts at 300.
  if (outOfSpace) {
    float firstTop = visible_.front().Bounds.yMax();
    float y0 = firstTop < bottom + total ? bottom + total : std::min(firstTop, top);
    for (Notice& n : visible_) {
      n.Bounds.y = y0 - n.Bounds.height;
      y0 = n.Bounds.y - gap_;
    }
  }
  layoutDirty_ = false;
}

// Tries the spots one gap below and above each earlier notice and takes the fitting one nearest
// the preferred height; x never changes. When none fits it returns the preferred place and sets
// noSpace.
Rect NoticeBoard::FindPosition(Rect preferred, std::size_t index, bool& noSpace) const {
  noSpace = false;
  if (Fits(preferred, index)) return preferred;
  std::optional<Rect> best;
  float distance = std::numeric_limits<float>::infinity();
  for (std::size_t j = 0; j < index; ++j) {
    const Rect& other = visible_[j].Bounds;
    Rect below = preferred, above = preferred;
    below.y = other.y - gap_ - preferred.height;
    above.y = other.yMax() + gap_;
    ConsiderPosition(below, preferred.y, index, best, distance);
    ConsiderPosition(above, preferred.y, index, best, distance);
  }
  noSpace = std::isinf(distance);
  Rect result = preferred;
  if (best) result.y = best->y;
  return result;
}

void NoticeBoard::ConsiderPosition(Rect candidate, float targetY, std::size_t index,
                                   std::optional<Rect>& best, float& distance) const {
  float d = std::abs(candidate.y - targetY);
  // The strict comparison keeps the first candidate on a tie, so below wins over above for the
  // same neighbour.
  if (d < distance && Fits(candidate, index)) {
    best = candidate;
    distance = d;
  }
}

// Checks only notices before index, because later ones still have bounds from the previous layout.
bool NoticeBoard::Fits(Rect c, std::size_t index) const {
  const Rect& s = safeArea_;
  if (c.y < s.y - 0.01f || c.y + c.height > s.yMax() + 0.01f) return false;
  for (std::size_t j = 0; j < index; ++j) {
    const Rect& o = visible_[j].Bounds;
    bool horizontal = c.x + c.width > o.x && c.x < o.x + o.width;
    // The 0.01 slack lets a notice sit exactly one gap away despite rounding: above one spanning
    // 100 to 140 with a gap of 10, y = 150 fits.
    bool vertical = c.y < o.y + o.height + gap_ - 0.01f && c.y + c.height > o.y - gap_ + 0.01f;
    if (horizontal && vertical) return false;
  }
  return true;
}

// Notices that merely touch at a side do not overlap, so neither limits the other's rise.
bool NoticeBoard::HorizontallyOverlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width;
}

}  // namespace game
