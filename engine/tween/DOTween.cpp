/*
 * Turns shortcut calls on transforms, colours and fills into tweens: a call builds a plugin that
 * can read and write one value, registers it with the TweenManager and gets back a Tweener around
 * the new tween's id. Capture fixes a plugin's start and end, and Apply then writes the value for
 * an eased progress, so Capture has to come first. Closures over a transform hold a Ref and check
 * it on use, which lets a tween outlast the transform it writes to. Bind stores the written object
 * and its GameObject on the tween's core, where killing by target and linking find them.
 */
#include "engine/tween/DOTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenCore;
using detail::TweenPlugin;
using detail::ValuePlugin;

namespace detail {
// Without a manager the answer is id 0, the value that the handle lookup in Tween.cpp turns away
// before it asks any manager.
std::uint64_t MakeTweener(std::unique_ptr<TweenPlugin> plugin, float duration) {
    TweenManager* m = TweenManager::Get();
    return m ? m->CreateTweener(std::move(plugin), duration).id : 0;
}
}  // namespace detail

namespace {

/// Files the tween under what it writes to and binds it to `owner`.
Tweener Bind(std::uint64_t id, Object* written, Object* owner) {
    TweenManager* m = TweenManager::Find();
    TweenCore* t = m ? m->Lookup(id) : nullptr;
    // An id that does not resolve gives an empty handle, so a caller never holds a shortcut tween
    // whose binding was skipped.
    if (!t) return Tweener();
    // The written object and the target start out equal but are stored apart: TweenSetTarget later
    // changes the target alone. The flags record that a binding was made, whatever the reference
    // reads later on.
    if (written) {
        t->written = written;
        t->hasWritten = true;
        t->target = written;
        t->hasTarget = true;
        t->targetId = written->GetInstanceID();
    }
    // A null owner leaves the tween unlinked, which happens for a colour or fill target that is no
    // engine object and came without an owner.
    if (owner) {
        t->link = owner;
        t->hasLink = true;
    }
    return Tweener(id);
}

// The null test has to come before alive(), which is called through the pointer. The text in
// `what` serves the warning alone.
bool Usable(const Object* target, const char* what) {
    if (target && target->alive()) return true;
    Log::Warn("{} on a missing target", what);
    return false;
}

// Dereferences `t` to find its GameObject, so callers run Usable first and return an empty handle
// when it fails.
Tweener TransformTween(Transform* t, std::unique_ptr<TweenPlugin> plugin, float duration) {
    return Bind(detail::MakeTweener(std::move(plugin), duration), t, t->gameObject());
}

// Wraps a getter and setter written for a plain Transform& into closures that check a Ref first.
// Shortcuts built on this can therefore use the transform without a test of their own.
template <class T, class Get, class Set>
Tweener Value(Transform* t, const char* what, Get get, Set set, T end, float duration) {
    if (!Usable(t, what)) return Tweener();
    Ref<Transform> ref(t);
    // Once the transform is gone the getter answers a default T, such as 0 for a float, and the
    // setter below writes nothing.
    std::function<T()> g = [ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; };
    std::function<void(T)> s = [ref, set](T v) {
        if (ref) set(*ref.Get(), v);
    };
    return TransformTween(t, std::make_unique<ValuePlugin<T>>(g, s, end), duration);
}

using Axis = float Vector3::*;

// The member pointer picks the one component to tween. The setter reads the position again at each
// write and replaces just that component, so an x tween and a y tween can run together: if y has
// moved from 0 to 3 since the last write, the x tween writes back 3, not 0.
Tweener WorldAxis(Transform* t, const char* what, Axis axis, float end, float duration) {
    return Value<float>(
        t, what, [axis](Transform& tr) { return tr.position().*axis; },
        [axis](Transform& tr, float v) {
            Vector3 p = tr.position();
            p.*axis = v;
            tr.SetPosition(p);
        },
        end, duration);
}

// Works like WorldAxis but on the position relative to the parent, so movement of the parent does
// not disturb the tweened value.
Tweener LocalAxis(Transform* t, const char* what, Axis axis, float end, float duration) {
    return Value<float>(
        t, what, [axis](Transform& tr) { return tr.localPosition().*axis; },
        [axis](Transform& tr, float v) {
            Vector3 p = tr.localPosition();
            p.*axis = v;
            tr.SetLocalPosition(p);
        },
        end, duration);
}

// The same read, replace and write on the local scale; the two other components keep whatever they
// hold at that moment.
Tweener ScaleAxis(Transform* t, const char* what, Axis axis, float end, float duration) {
    return Value<float>(
        t, what, [axis](Transform& tr) { return tr.localScale().*axis; },
        [axis](Transform& tr, float v) {
            Vector3 s = tr.localScale();
            s.*axis = v;
            tr.SetLocalScale(s);
        },
        end, duration);
}

// ---- Plugins that are more than a start-to-end blend ----

class RotatePlugin final : public TweenPlugin {
public:
    // Stores the input untouched. Whether `end` is an absolute rotation or an offset is settled in
    // Capture, when the relative flag and the current rotation are known.
    RotatePlugin(Ref<Transform> t, bool local, Vector3 end, RotateMode mode)
        : t_(t), local_(local), endInput_(end), mode_(mode) {}

    // Fast keeps two quaternions, while the other modes keep a change in degrees. A quaternion
    // cannot hold full turns: an end of 450 degrees is the same orientation as 90, so longer spins
    // need one of the modes that store angles.
    void Capture(bool relative, bool from) override {
        const Quaternion current = Read();
        const Vector3 currentEuler = current.eulerAngles();
        switch (mode_) {
            case RotateMode::Fast: {
                // Relative adds angle by angle: with a current y of 30 and an input of 90 the
                // target is 120, otherwise it is 90.
                const Quaternion target = Quaternion::Euler(relative ? currentEuler + endInput_ : endInput_);
                // A from tween swaps the ends, so it starts at the given rotation and finishes at
                // the one the transform has now.
                startQ_ = from ? target : current;
                endQ_ = from ? current : target;
                break;
            }
            case RotateMode::FastBeyond360: {
                const Vector3 target = relative ? currentEuler + endInput_ : endInput_;
                startEuler_ = from ? target : currentEuler;
                // Needs startEuler_ set first. From a current y of 30 to a target of 390 the
                // change is 360, one full turn; as a from tween the start is 390 and the change is
                // -360.
                changeEuler_ = (from ? currentEuler : target) - startEuler_;
                break;
            }
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // Always an offset from the rotation at the start.
                startQ_ = current;
                changeEuler_ = endInput_;
                break;
        }
        // A from tween shows its start value straight away instead of leaving the old rotation
        // visible until the next Apply.
        if (from) Apply(0.0f, 0);
    }

    // In the modes that store degrees, `cycle` adds whole changes, so the rotation goes on from
    // where the previous cycle ended: a change of 90 at cycle 2 and progress 0.5 gives 225
    // degrees. Fast ignores the cycle.
    void Apply(float e, int cycle) override {
        Quaternion q;
        switch (mode_) {
            case RotateMode::Fast:
                // Progress outside 0 to 1 is held at the ends, so an overshooting ease such as
                // OutBack stops at endQ_ here, while the other modes turn past the end. Returning
                // the stored quaternions also makes both ends exact.
                q = e <= 0.0f ? startQ_ : (e >= 1.0f ? endQ_ : Quaternion::Slerp(startQ_, endQ_, e));
                break;
            case RotateMode::FastBeyond360:
                q = Quaternion::Euler(startEuler_ + changeEuler_ * (static_cast<float>(cycle) + e));
                break;
            case RotateMode::LocalAxisAdd:
                // With the change on the right it turns about the object's own axes as they stood
                // at the start.
                q = startQ_ * Quaternion::Euler(changeEuler_ * (static_cast<float>(cycle) + e));
                break;
            case RotateMode::WorldAxisAdd:
                // With the change on the left it turns about the fixed outer axes: the world's, or
                // the parent's when local_ is set, since startQ_ is then a local rotation.
                q = Quaternion::Euler(changeEuler_ * (static_cast<float>(cycle) + e)) * startQ_;
                break;
        }
        Write(q);
    }

private:
    Quaternion Read() const {
        // A missing transform reads as no rotation, which does no harm because Write drops the
        // result as well.
        if (!t_) return Quaternion::identity();
        return local_ ? t_->localRotation() : t_->rotation();
    }
    void Write(const Quaternion& q) {
        if (!t_) return;
        if (local_) {
            t_->SetLocalRotation(q);
        } else {
            t_->SetRotation(q);
        }
    }

    Ref<Transform> t_;
    bool local_;
    // Kept as given, so a second Capture works from the original input and not from an end already
    // resolved.
    Vector3 endInput_;
    RotateMode mode_;
    // Filled by Capture. startQ_ serves Fast and both axis modes; endQ_ serves Fast alone.
    Quaternion startQ_, endQ_;
    // Degrees, also filled by Capture. startEuler_ is used by FastBeyond360 alone, changeEuler_ by
    // each mode except Fast.
    Vector3 startEuler_, changeEuler_;
};

// Swings a vector around its captured start on a sine wave whose height shrinks linearly to
// nothing, so the value ends where it began.
class PunchPlugin final : public TweenPlugin {
public:
    PunchPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float halfSwings,
                float elasticity)
        : get_(std::move(get)), set_(std::move(set)), punch_(punch), halfSwings_(halfSwings), elasticity_(elasticity) {}

    // Both flags are ignored: the punch is an offset by nature, and start and end are the same
    // value, so there is nothing to swap.
    void Capture(bool, bool) override { start_ = get_(); }
    void Apply(float e, int) override {
        // Writes the stored start itself at both ends, so no rounding error from the sine is left
        // behind when the punch is over. Progress pushed outside 0 to 1 by an ease lands here too.
        if (e <= 0.0f || e >= 1.0f) {
            set_(start_);
            return;
        }
        // halfSwings_ counts the arcs between progress 0 and 1. With 4 of them, progress 0.125 is
        // the top of the first arc: the sine is 1, the fade 0.875, and the offset 87.5 percent of
        // the punch.
        float swing = std::sin(Mathf::PI * halfSwings_ * e);
        // Only arcs on the far side of the start are scaled. With 4 half-swings and an elasticity
        // of 0.5, progress 0.375 gives -1 * 0.5 * 0.625, or -0.3125 of the punch; an elasticity of
        // 0 makes those arcs rest at the start.
        if (swing < 0.0f) swing *= elasticity_;
        set_(start_ + punch_ * (swing * (1.0f - e)));
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 punch_;
    float halfSwings_;
    float elasticity_;
    Vector3 start_;
};

// Builds its path in Capture and not in the constructor, because the first point is the position
// at the moment the tween starts.
class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> waypoints,
               PathType type, int resolution)
        : get_(std::move(get)),
          set_(std::move(set)),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(resolution) {}

    void Capture(bool relative, bool from) override {
        const Vector3 current = get_();
        std::vector<Vector3> points{current};
        // Relative waypoints are offsets from the start, not from the waypoint before. From x = 2,
        // waypoints 1 and 3 give the points 2, 3, 5 when relative and 2, 1, 3 when absolute.
        for (const Vector3& w : waypoints_) points.push_back(relative ? current + w : w);
        // Reversed, the path begins at the last waypoint and ends at the current position.
        if (from) std::reverse(points.begin(), points.end());
        // The points are a fresh list and waypoints_ stays untouched, so another Capture can build
        // the path again from a new position.
        path_ = TweenPath(std::move(points), type_, resolution_);
        if (from) set_(path_.Evaluate(0.0f));
    }
    void Apply(float e, int) override { set_(path_.Evaluate(e)); }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

// Blends in a straight line from start to end and lays a row of equal parabolic hops over the y
// component.
class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float power, int jumps)
        : get_(std::move(get)), set_(std::move(set)), endInput_(end), power_(power), jumps_(std::max(1, jumps)) {}

    void Capture(bool relative, bool from) override {
        const Vector3 current = get_();
        const Vector3 target = relative ? current + endInput_ : endInput_;
        start_ = from ? target : current;
        end_ = from ? current : target;
        // Puts a from jump at its take-off point at once.
        if (from) set_(start_);
    }
    void Apply(float e, int) override {
        // Lands on the stored end exactly, and keeps an ease that overshoots 1 from carrying the
        // object past it.
        if (e >= 1.0f) {
            set_(end_);
            return;
        }
        // Unclamped, so an ease that dips below 0 moves the object back behind its start. The hop
        // phase below is clamped, so there is no lift during that time.
        Vector3 p = Vector3::LerpUnclamped(start_, end_, e);
        // Each hop is the parabola 4s(1 - s) over its share s of the way: 0 at take-off and landing, 1 at the top.
        const float c = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps_);
        // With 3 jumps, progress 0.5 gives c = 1.5 and s = 0.5, the top of the second hop; at
        // progress 1/3 c reaches 1 and s falls back to 0, a landing.
        const float s = c - std::floor(c);
        // The lift comes on top of the blended height, along y of the space the getter and setter
        // work in. From y 0 to 2 with a power of 3 and one jump, the middle lies at 1 + 3 = 4.
        p.y += power_ * 4.0f * s * (1.0f - s);
        set_(p);
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 endInput_;
    float power_;
    int jumps_;
    Vector3 start_, end_;
};

// These four helpers form a world pair and a local pair. A plugin must get both halves from the
// same pair, or it would read its start in one space and write in the other.
std::function<Vector3()> WorldGetter(Ref<Transform> ref) {
    return [ref] { return ref ? ref->position() : Vector3{}; };
}
std::function<void(Vector3)> WorldSetter(Ref<Transform> ref) {
    return [ref](Vector3 v) {
        if (ref) ref->SetPosition(v);
    };
}
std::function<Vector3()> LocalGetter(Ref<Transform> ref) {
    return [ref] { return ref ? ref->localPosition() : Vector3{}; };
}
std::function<void(Vector3)> LocalSetter(Ref<Transform> ref) {
    return [ref](Vector3 v) {
        if (ref) ref->SetLocalPosition(v);
    };
}

Tweener Punch(Transform* t, const char* what, bool scale, const Vector3& punch, float duration, int vibrato,
              float elasticity) {
    if (!Usable(t, what)) return Tweener();
    Ref<Transform> ref(t);
    // A scale whose transform is gone reads as one, the neutral scale, where a position reads as
    // zero.
    std::function<Vector3()> get =
        scale ? std::function<Vector3()>([ref] { return ref ? ref->localScale() : Vector3::one(); }) : LocalGetter(ref);
    std::function<void(Vector3)> set = scale ? std::function<void(Vector3)>([ref](Vector3 v) {
        if (ref) ref->SetLocalScale(v);
    })
                                             : LocalSetter(ref);
    // Swings per second become a whole number of half-swings, so the sine meets zero at the end:
    // vibrato 10 over 0.25 seconds gives 2.5, rounded to 3. A negative vibrato counts as 0, and
    // the result is never below 1.
    const float halfSwings = std::max(1.0f, std::round(static_cast<float>(std::max(0, vibrato)) * duration));
    // Tested for finiteness first because clamp lets NaN through; such a value counts as full
    // elasticity.
    const float e = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    return TransformTween(t, std::make_unique<PunchPlugin>(get, set, punch, halfSwings, e), duration);
}

Tweener Path(Transform* t, const char* what, bool local, std::vector<Vector3> waypoints, float duration, PathType type,
             int resolution) {
    if (!Usable(t, what)) return Tweener();
    Ref<Transform> ref(t);
    // `local` picks the getter and the setter together, which keeps the captured start and the
    // written points in one space.
    auto plugin = std::make_unique<PathPlugin>(local ? LocalGetter(ref) : WorldGetter(ref),
                                               local ? LocalSetter(ref) : WorldSetter(ref), std::move(waypoints), type,
                                               resolution);
    return TransformTween(t, std::move(plugin), duration);
}

Tweener Jump(Transform* t, const char* what, bool local, const Vector3& end, float power, int jumps, float duration) {
    if (!Usable(t, what)) return Tweener();
    Ref<Transform> ref(t);
    // The jump count goes in as given; the plugin's constructor raises it to at least 1.
    auto plugin = std::make_unique<JumpPlugin>(local ? LocalGetter(ref) : WorldGetter(ref),
                                               local ? LocalSetter(ref) : WorldSetter(ref), end, power, jumps);
    return TransformTween(t, std::move(plugin), duration);
}

/// The engine object that keeps a colour or fill target alive, and the object to bind the tween to.
struct Holder {
    // Becomes the tween's target. Null when the target is no engine object and no owner was
    // passed.
    Object* written = nullptr;
    // What the tween is linked to: the GameObject of a component, or else `written` itself.
    Object* owner = nullptr;
};

// An owner passed by the caller wins over the target's own object, so the tween is then filed
// under that owner.
Holder HolderOf(Object* explicitOwner, Object* asObject) {
    Holder h;
    h.written = explicitOwner ? explicitOwner : asObject;
    // The cast gives null for a null `written` too, so that case takes the else branch and both
    // members stay null.
    if (auto* c = dynamic_cast<Component*>(h.written)) {
        h.owner = c->gameObject();
    } else {
        h.owner = h.written;
    }
    return h;
}

template <class T>
Tweener TargetValue(const Holder& h, const char* what, std::function<T()> get, std::function<void(T)> set, T end,
                    float duration) {
    // A null `written` passes, since there is no engine object to ask, and Bind then leaves the
    // tween without target or link. The closures hold the plain target pointer, so the recorded
    // objects are what tie the tween to the target's lifetime.
    if (h.written && !h.written->alive()) {
        Log::Warn("{} on a missing target", what);
        return Tweener();
    }
    return Bind(detail::MakeTweener(std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end), duration),
                h.written, h.owner);
}

}  // namespace

// ---- DOTween and DOVirtual ----

engine::Sequence DOTween::Sequence() {
    TweenManager* m = TweenManager::Get();
    // The return type needs its namespace because inside this class the plain name means this
    // method.
    return engine::Sequence(m ? m->CreateSequence().id : 0);
}

int DOTween::Kill(const Object* target, bool complete) {
    // With no manager there are no tweens, so the answer is 0; the query calls below follow the
    // same rule.
    TweenManager* m = TweenManager::Find();
    return m ? m->KillTarget(target, complete) : 0;
}

int DOTween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillAll(complete) : 0;
}

bool DOTween::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m && m->IsTweening(target);
}

int DOTween::TotalActiveTweens() {
    TweenManager* m = TweenManager::Find();
    return m ? m->ActiveCount() : 0;
}

Tweener DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Getter and setter share this one float on the heap, so the getter reads what the setter last
    // wrote, and the value lives as long as either closure does.
    auto value = std::make_shared<float>(from);
    std::function<float()> get = [value] { return *value; };
    std::function<void(float)> set = [value, onUpdate = std::move(onUpdate)](float v) {
        *value = v;
        if (onUpdate) onUpdate(v);
    };
    return Tweener(detail::MakeTweener(std::make_unique<ValuePlugin<float>>(get, set, to), duration));
}

Tweener DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is the tween's duration, not its delay setting, and the callback runs as the
    // completion event. A tween keeps one function per event, so a later OnComplete on the
    // returned handle takes the callback's place.
    Tweener t(detail::MakeTweener(std::make_unique<detail::EmptyPlugin>(), delay));
    t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return t;
}

int DOKill(const Object* target, bool complete) {
    return DOTween::Kill(target, complete);
}

// ---- Transform shortcuts ----

Tweener DOMove(Transform* t, const Vector3& end, float duration) {
    // Writes all three components each time, so it overrides a single-axis move running on the
    // same transform.
    return Value<Vector3>(
        t, "DOMove", [](Transform& tr) { return tr.position(); }, [](Transform& tr, Vector3 v) { tr.SetPosition(v); },
        end, duration);
}
Tweener DOMoveX(Transform* t, float end, float duration) {
    return WorldAxis(t, "DOMoveX", &Vector3::x, end, duration);
}
Tweener DOMoveY(Transform* t, float end, float duration) {
    return WorldAxis(t, "DOMoveY", &Vector3::y, end, duration);
}
Tweener DOMoveZ(Transform* t, float end, float duration) {
    return WorldAxis(t, "DOMoveZ", &Vector3::z, end, duration);
}

Tweener DOLocalMove(Transform* t, const Vector3& end, float duration) {
    return Value<Vector3>(
        t, "DOLocalMove", [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, Vector3 v) { tr.SetLocalPosition(v); }, end, duration);
}
Tweener DOLocalMoveX(Transform* t, float end, float duration) {
    return LocalAxis(t, "DOLocalMoveX", &Vector3::x, end, duration);
}
Tweener DOLocalMoveY(Transform* t, float end, float duration) {
    return LocalAxis(t, "DOLocalMoveY", &Vector3::y, end, duration);
}
Tweener DOLocalMoveZ(Transform* t, float end, float duration) {
    return LocalAxis(t, "DOLocalMoveZ", &Vector3::z, end, duration);
}

Tweener DOScale(Transform* t, const Vector3& end, float duration) {
    return Value<Vector3>(
        t, "DOScale", [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, Vector3 v) { tr.SetLocalScale(v); }, end, duration);
}
Tweener DOScale(Transform* t, float end, float duration) {
    // One number for all axes: 1.2 becomes (1.2, 1.2, 1.2).
    return DOScale(t, Vector3{end, end, end}, duration);
}
Tweener DOScaleX(Transform* t, float end, float duration) {
    return ScaleAxis(t, "DOScaleX", &Vector3::x, end, duration);
}
Tweener DOScaleY(Transform* t, float end, float duration) {
    return ScaleAxis(t, "DOScaleY", &Vector3::y, end, duration);
}
Tweener DOScaleZ(Transform* t, float end, float duration) {
    return ScaleAxis(t, "DOScaleZ", &Vector3::z, end, duration);
}

Tweener DORotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    // Builds its plugin without going through Value, so it has to check the target itself before
    // TransformTween dereferences it.
    if (!Usable(t, "DORotate")) return Tweener();
    return TransformTween(t, std::make_unique<RotatePlugin>(t, false, endEuler, mode), duration);
}
Tweener DOLocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    if (!Usable(t, "DOLocalRotate")) return Tweener();
    return TransformTween(t, std::make_unique<RotatePlugin>(t, true, endEuler, mode), duration);
}

Tweener DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, "DOPunchScale", true, punch, duration, vibrato, elasticity);
}
Tweener DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, "DOPunchPosition", false, punch, duration, vibrato, elasticity);
}

Tweener DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode, int resolution) {
    return Path(t, "DOPath", false, std::move(waypoints), duration, type, resolution);
}
Tweener DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
                    int resolution) {
    return Path(t, "DOLocalPath", true, std::move(waypoints), duration, type, resolution);
}

Tweener DOJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return Jump(t, "DOJump", false, end, jumpPower, numJumps, duration);
}
Tweener DOLocalJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    return Jump(t, "DOLocalJump", true, end, jumpPower, numJumps, duration);
}

// ---- Colour, alpha and fill ----

Tweener DOColor(IColorTarget* target, const Color& end, float duration, Object* owner) {
    // Checked here because the closures below call straight through the pointer.
    if (!target) {
        Log::Warn("DOColor on a missing target");
        return Tweener();
    }
    // The dynamic_cast looks for an engine Object behind the interface and gives null when the
    // target's class is not one; HolderOf copes with that.
    return TargetValue<Color>(
        HolderOf(owner, dynamic_cast<Object*>(target)), "DOColor", [target] { return target->GetTweenColor(); },
        [target](Color c) { target->SetTweenColor(c); }, end, duration);
}

Tweener DOFade(IColorTarget* target, float endAlpha, float duration, Object* owner) {
    if (!target) {
        Log::Warn("DOFade on a missing target");
        return Tweener();
    }
    return TargetValue<float>(
        HolderOf(owner, dynamic_cast<Object*>(target)), "DOFade", [target] { return target->GetTweenColor().a; },
        [target](float a) {
            // Takes the colour anew at each write and changes alpha alone, so red, green and blue
            // set by other code during the fade are kept.
            Color c = target->GetTweenColor();
            c.a = a;
            target->SetTweenColor(c);
        },
        endAlpha, duration);
}

Tweener DOFillAmount(IFillTarget* target, float end, float duration, Object* owner) {
    if (!target) {
        Log::Warn("DOFillAmount on a missing target");
        return Tweener();
    }
    // An end of 1.5 becomes 1, while NaN and infinity become 0. Just the end is limited; values on
    // the way go to SetTweenFill as they come.
    return TargetValue<float>(
        HolderOf(owner, dynamic_cast<Object*>(target)), "DOFillAmount", [target] { return target->GetTweenFill(); },
        [target](float v) { target->SetTweenFill(v); }, std::isfinite(end) ? std::clamp(end, 0.0f, 1.0f) : 0.0f,
        duration);
}

}  // namespace engine
