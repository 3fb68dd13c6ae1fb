#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

// Tweens of transforms, bound to the transform (they die silently with its object). A null or
// destroyed transform gives an empty handle. Local variants work in the parent's space.
namespace engine::Tweens {

Tween Move(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
Tween MoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween MoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween MoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
Tween LocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
Tween LocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);

// To Euler angles in degrees.
Tween Rotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* transform, Quaternion endValue, float duration);
Tween LocalRotateQuaternion(Transform* transform, Quaternion endValue, float duration);
// Turns to face `towards` (a world point, as seen from where the transform is when it starts).
Tween LookAt(Transform* transform, Vector3 towards, float duration, Vector3 up = Vector3::up());

// Local scale; with SetRelative the value is added to the current scale.
Tween Scale(Transform* transform, Vector3 endValue, float duration);
Tween Scale(Transform* transform, float endValue, float duration);
Tween ScaleX(Transform* transform, float endValue, float duration);
Tween ScaleY(Transform* transform, float endValue, float duration);
Tween ScaleZ(Transform* transform, float endValue, float duration);

// Punches of the local position, local rotation (Euler degrees) and local scale; each ends
// exactly where it started.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                    bool snapping = false);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes of the local position, local rotation (degrees) and local scale; each ends exactly
// where it started.
Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// Hops to a world (or local) point, `numJumps` times, `jumpPower` high.
Tween Jump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
           bool snapping = false);
Tween LocalJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping = false);

// Through world (or local) waypoints at an even speed.
Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);
Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear);

}  // namespace engine::Tweens
