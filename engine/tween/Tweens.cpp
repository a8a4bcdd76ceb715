/*
 * Builds tweens and timelines and hands them to the current engine's TweenSystem. Each maker pairs
 * a getter with a setter for one property, wraps them in a ValueTween as a straight or punch
 * tween, and passes it through Start, which checks the target, ties the tween to it and registers
 * it. The system receives the shared pointer while the returned handle is built from a weak one.
 * Sequence takes the same steps for an empty timeline, but sets no target.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <string>

#include "engine/core/SlabPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

using Path = detail::ValueTween<Vec3>::Path;

// Tweens made one after another lie one after another, so that the tween phase reads them in
// order.
template <class Core, class... Args>
std::shared_ptr<Core> MakeCore(Args&&... args) {
  // allocate_shared puts the reference counts and the core in a single block taken from
  // SlotAllocator.
  return std::allocate_shared<Core>(detail::SlotAllocator<Core>{}, std::forward<Args>(args)...);
}

// T cannot be deduced from a lambda through std::function, so callers name it, as in
// MakeTo<float>. An omitted path is value-initialised to zero, which is Path::Straight.
template <class T>
std::shared_ptr<detail::TweenCore> MakeTo(std::function<T()> getter, std::function<void(T)> setter,
                                          T end, float duration,
                                          typename detail::ValueTween<T>::Path path = {}) {
  return MakeCore<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration, path);
}

// The PunchCurve argument selects ValueTween's punch constructor, where `punch` takes the place of
// an end value.
template <class T>
std::shared_ptr<detail::TweenCore> MakePunch(std::function<T()> getter,
                                             std::function<void(T)> setter, T punch, float duration,
                                             int vibrato, float elasticity) {
  return MakeCore<detail::ValueTween<T>>(std::move(getter), std::move(setter), punch, duration,
                                         PunchCurve(duration, vibrato, elasticity));
}

// A tween of one of the transform's Vec3 properties, through its accessors. The accessor is a
// template argument so that the function object holds only the transform and fits inside
// std::function (no allocation of its own, nothing more to fetch from memory on every step).
using Read = Vec3 (Transform::*)() const;
using Write = void (Transform::*)(Vec3);

// Captures a bare pointer, so it relies on the same transform being passed to Start as the owner
// that the tween dies with.
template <Read kRead>
std::function<Vec3()> Reader(Transform* t) {
  return [t] { return (t->*kRead)(); };
}
template <Write kWrite>
std::function<void(Vec3)> Writer(Transform* t) {
  return [t](Vec3 v) { (t->*kWrite)(v); };
}

}  // namespace

// The tween is already built when this runs. If the target is null, the throw releases it and
// nothing has been registered.
Tween Tweens::Start(const char* call, Object* target, std::shared_ptr<detail::TweenCore> tween) {
  if (!target)
    throw std::invalid_argument(std::string("Tweens::") + call +
                                " needs a target: the object whose value it animates. The tween "
                                "dies with it, and Tweens::Kill(target) stops it.");
  // Fetched before the tween is changed, since Current() throws when no system is installed.
  TweenSystem& system = TweenSystem::Current();
  tween->SetOwner(target);
  tween->SetTarget(target);
  tween->createdFrame = Time::frameCount();
  // Must come before the move below, which leaves `tween` empty; a handle made from it afterwards
  // would refer to nothing.
  Tween handle{std::weak_ptr<detail::TweenCore>(tween)};
  system.Add(std::move(tween));
  return handle;
}

// Getter and Setter are non-deduced, so T comes from `end` alone and lambdas convert freely. An
// end of 1.0f picks float, while a plain 1 gives int and fails the concept.
template <TweenableValue T>
Tween Tweens::To(Object* target, Getter<T> getter, Setter<T> setter, T end, float duration) {
  return Start("To", target, MakeTo<T>(std::move(getter), std::move(setter), end, duration));
}

template <PunchableValue T>
Tween Tweens::Punch(Object* target, Getter<T> getter, Setter<T> setter, T punch, float duration,
                    int vibrato, float elasticity) {
  return Start(
      "Punch", target,
      MakePunch<T>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

// The template bodies live in this file, so other files link against these instantiations. A type
// added to the concept but not here would compile in callers and then fail to link.
template Tween Tweens::To<float>(Object*, Getter<float>, Setter<float>, float, float);
template Tween Tweens::To<Vec2>(Object*, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template Tween Tweens::To<Vec3>(Object*, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template Tween Tweens::To<Color>(Object*, Getter<Color>, Setter<Color>, Color, float);
// Color has no line here because PunchableValue excludes it.
template Tween Tweens::Punch<float>(Object*, Getter<float>, Setter<float>, float, float, int,
                                    float);
template Tween Tweens::Punch<Vec2>(Object*, Getter<Vec2>, Setter<Vec2>, Vec2, float, int, float);
template Tween Tweens::Punch<Vec3>(Object*, Getter<Vec3>, Setter<Vec3>, Vec3, float, int, float);

Tween Tweens::Move(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return Start("Move", t,
               MakeTo<Vec3>(Reader<&Transform::position>(t), Writer<&Transform::SetPosition>(t),
                            end, duration));
}

Tween Tweens::LocalMove(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return Start("LocalMove", t,
               MakeTo<Vec3>(Reader<&Transform::localPosition>(t),
                            Writer<&Transform::SetLocalPosition>(t), end, duration));
}

namespace {
// One axis of the local position, the others left as they are.
std::shared_ptr<detail::TweenCore> LocalMoveAxis(Transform* t, float Vec3::*axis, float end,
                                                 float duration) {
  auto get = [t, axis] { return t->localPosition().*axis; };
  auto set = [t, axis](float v) {
    // Read afresh on each step, so changes made elsewhere to the other two axes survive and an X
    // and a Y tween can run together. With position (1, 2, 3), the y axis and v = 5, this writes
    // (1, 5, 3).
    Vec3 p = t->localPosition();
    p.*axis = v;
    t->SetLocalPosition(p);
  };
  return MakeTo<float>(get, set, end, duration);
}
}  // namespace

Tween Tweens::LocalMoveX(Transform& transform, float end, float duration) {
  return Start("LocalMoveX", &transform, LocalMoveAxis(&transform, &Vec3::x, end, duration));
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float duration) {
  return Start("LocalMoveY", &transform, LocalMoveAxis(&transform, &Vec3::y, end, duration));
}

Tween Tweens::Scale(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return Start("Scale", t,
               MakeTo<Vec3>(Reader<&Transform::localScale>(t), Writer<&Transform::SetLocalScale>(t),
                            end, duration));
}

// All three axes head for the same number, so a non-uniform scale ends uniform: (1, 2, 1) scaled
// to 1.1 ends at (1.1, 1.1, 1.1).
Tween Tweens::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vec3{end, end, end}, duration);
}

// ShortWay moves the end to the equivalent angle nearest the start. From 350 to 10 the end becomes
// 370, so the turn is 20 degrees forward, not 340 back.
Tween Tweens::Rotate(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return Start("Rotate", t,
               MakeTo<Vec3>(Reader<&Transform::eulerAngles>(t),
                            Writer<&Transform::SetEulerAngles>(t), end, duration, Path::ShortWay));
}

Tween Tweens::LocalRotate(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return Start(
      "LocalRotate", t,
      MakeTo<Vec3>(Reader<&Transform::localEulerAngles>(t),
                   Writer<&Transform::SetLocalEulerAngles>(t), end, duration, Path::ShortWay));
}

// Setting relative after the tween is registered is in time, because ReadStart looks at the flag
// only at the first render. It then adds `by` to the start and skips ShortWay: 30 by 720 ends at
// 750, two full turns.
Tween Tweens::RotateBy(Transform& transform, Vec3 by, float duration) {
  return LocalRotate(transform, by, duration).SetRelative();
}

// The start is read once and each step writes start plus offset, so other writes to the local
// position during the punch are overwritten.
Tween Tweens::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
  Transform* t = &transform;
  return Start(
      "PunchPosition", t,
      MakePunch<Vec3>(Reader<&Transform::localPosition>(t), Writer<&Transform::SetLocalPosition>(t),
                      punch, duration, vibrato, elasticity));
}

Tween Tweens::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                         float elasticity) {
  Transform* t = &transform;
  return Start(
      "PunchScale", t,
      MakePunch<Vec3>(Reader<&Transform::localScale>(t), Writer<&Transform::SetLocalScale>(t),
                      punch, duration, vibrato, elasticity));
}

// No ShortWay is needed: the offset is added to the starting angles and the end is the start
// itself.
Tween Tweens::PunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
  Transform* t = &transform;
  return Start("PunchRotation", t,
               MakePunch<Vec3>(Reader<&Transform::localEulerAngles>(t),
                               Writer<&Transform::SetLocalEulerAngles>(t), punch, duration, vibrato,
                               elasticity));
}

// The types are written engine::Sequence because inside Tweens the plain name means this function.
// The owner is not set as the target, so Kill(owner) does not find the timeline until it is
// tagged.
engine::Sequence Tweens::Sequence(Object* owner) {
  if (!owner)
    throw std::invalid_argument(
        "Tweens::Sequence needs an owner: the object (usually the component building the "
        "timeline) whose destruction ends it.");
  TweenSystem& system = TweenSystem::Current();
  auto timeline = MakeCore<detail::SequenceCore>();
  timeline->SetOwner(owner);
  timeline->createdFrame = Time::frameCount();
  engine::Sequence handle{std::weak_ptr<detail::TweenCore>(timeline)};
  system.Add(std::move(timeline));
  return handle;
}

// Null returns before Current() is called, so it needs no installed system; any other target does.
int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return TweenSystem::Current().Kill(target, complete);
}

}  // namespace engine
