#pragma once
// The tween calls game code makes, under the names game code uses for them:
//   DOMove(transform(), end, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   DOTween::To([this] { return shown; }, [this](float v) { shown = v; }, 100.0f, 1.0f).SetLink(gameObject());
//   Sequence s = DOTween::Sequence(); s.Append(DOScale(t, 1.2f, 0.2f)).AppendInterval(1).AppendCallback(f);
// Shortcuts write to the transform or component given, file the tween under it (DOKill) and bind it to that object's
// GameObject; a missing or destroyed target gives an empty handle, on which every call does nothing. The default ease
// is OutQuad (sequences: Linear); tweens advance in the frame's tween phase. See TweenManager.h for the binding rules.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

class Object;
class Transform;

namespace detail {
/// Registers a tweener; answers its id, or 0 without an engine.
std::uint64_t MakeTweener(std::unique_ptr<TweenPlugin> plugin, float duration);
template <class G>
using TweenValueOf = std::decay_t<std::invoke_result_t<G&>>;
}  // namespace detail

class DOTween {
public:
    /// A value tween through a getter and a setter (float, double, int, Vector2, Vector3 or Color). It is bound to
    /// nothing: link it (SetLink / SetTarget) to the object whose state the setter writes.
    template <class Getter, class Setter>
    static Tweener To(Getter getter, Setter setter, const detail::TweenValueOf<Getter>& end, float duration) {
        using T = detail::TweenValueOf<Getter>;
        static_assert(detail::kTweenable<T>, "DOTween::To tweens float, double, int, Vector2, Vector3 or Color");
        std::function<T()> get = std::move(getter);
        std::function<void(T)> set = std::move(setter);
        return Tweener(detail::MakeTweener(std::make_unique<detail::ValuePlugin<T>>(get, set, end), duration));
    }

    /// An empty sequence; fill it before the next tween phase.
    static engine::Sequence Sequence();

    /// Kills the top-level tweens whose target is `target`; answers how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    /// True while a tween filed under `target` plays.
    static bool IsTweening(const Object* target);
    /// Top-level tweens not yet killed.
    static int TotalActiveTweens();
};

class DOVirtual {
public:
    /// Tweens a float that lives nowhere; `onUpdate` gets each value. Bound to nothing until linked.
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    /// Calls `callback` after `delay` seconds (unscaled by default, as the library does). Bound to nothing until
    /// linked.
    static Tweener DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
};

// Transforms: world position, local position, scale and rotation.
Tweener DOMove(Transform* target, const Vector3& end, float duration);
Tweener DOMoveX(Transform* target, float end, float duration);
Tweener DOMoveY(Transform* target, float end, float duration);
Tweener DOMoveZ(Transform* target, float end, float duration);
Tweener DOLocalMove(Transform* target, const Vector3& end, float duration);
Tweener DOLocalMoveX(Transform* target, float end, float duration);
Tweener DOLocalMoveY(Transform* target, float end, float duration);
Tweener DOLocalMoveZ(Transform* target, float end, float duration);
/// Local scale.
Tweener DOScale(Transform* target, const Vector3& end, float duration);
Tweener DOScale(Transform* target, float end, float duration);
Tweener DOScaleX(Transform* target, float end, float duration);
Tweener DOScaleY(Transform* target, float end, float duration);
Tweener DOScaleZ(Transform* target, float end, float duration);
/// World rotation to euler angles (degrees).
Tweener DORotate(Transform* target, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* target, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);

/// Shakes the local scale towards `punch` and back, `vibrato` half-swings per second, decaying to the start scale at
/// the end. `elasticity` (0 to 1) is how far each swing goes past the start, as a share of the punch.
Tweener DOPunchScale(Transform* target, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tweener DOPunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1);

/// Moves along a path from the current position through `waypoints`, at constant speed. `mode` is accepted for
/// fidelity; path tweens never rotate their target.
Tweener DOPath(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
               PathMode mode = PathMode::Full3D, int resolution = 10);
Tweener DOLocalPath(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                    PathMode mode = PathMode::Full3D, int resolution = 10);

/// Moves to `end` in `numJumps` parabolic hops of height `jumpPower` (world units, along world y).
Tweener DOJump(Transform* target, const Vector3& end, float jumpPower, int numJumps, float duration);
Tweener DOLocalJump(Transform* target, const Vector3& end, float jumpPower, int numJumps, float duration);

/// Colour, alpha and fill of renderers and UI graphics. When the target is an engine Object (a component) it is
/// held as a Ref and the tween binds to its GameObject; otherwise pass the `owner` that keeps it alive.
Tweener DOColor(IColorTarget* target, const Color& end, float duration, Object* owner = nullptr);
Tweener DOFade(IColorTarget* target, float endAlpha, float duration, Object* owner = nullptr);
/// Fill amounts live in [0, 1]; the end is clamped to it.
Tweener DOFillAmount(IFillTarget* target, float end, float duration, Object* owner = nullptr);

/// Kills the tweens filed under `target` (shortcuts file under the transform or component they write to).
int DOKill(const Object* target, bool complete = false);

}  // namespace engine
