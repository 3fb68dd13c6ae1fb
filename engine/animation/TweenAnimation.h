#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

enum class TweenAnimationType {
  Move,
  LocalMove,
  Rotate,
  LocalRotate,
  Scale,
  Color,
  Fade,
  PunchPosition,
  PunchRotation,
  PunchScale,
  ShakePosition,
  ShakeRotation,
  ShakeScale,
};

// One tween set up on an object, made when the component starts (and played then with
// autoPlay), or whenever asked. Transform kinds work on `target` (this object's transform when
// empty); Color and Fade work on what SetColorTarget gives. The fields are editor data: changes
// reach the tween the next time it is made.
class TweenAnimation : public Behaviour {
 public:
  TweenAnimation() = default;
  TweenAnimation(const TweenAnimation&) = default;

  TweenAnimationType animationType = TweenAnimationType::Move;
  Ref<Transform> target;
  // Move, rotate (Euler degrees), scale, punch amount, shake strength.
  Vector3 endValueV3;
  // Fade: the end alpha.
  float endValueFloat = 0.0f;
  Color endValueColor = Color::white();
  bool relative = false;
  bool isFrom = false;
  float duration = 1.0f;
  float delay = 0.0f;
  Ease easeType = Ease::OutQuad;
  // Used instead of easeType when set.
  std::optional<AnimationCurve> easeCurve;
  // -1 loops for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  TweenId id;
  bool autoPlay = true;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  // Punch and shake.
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;
  bool fadeOut = true;

  // What Color and Fade animate; the tween ends with `owner`.
  void SetColorTarget(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter);

  Event<> onComplete;

  void OnCloned(const CloneMap& map) override;

  // The tween made last (empty once it is gone).
  Tween tween() const { return run_->tween_; }
  // Makes the tween, unless one lives and `regenerateIfExists` is false; plays it or leaves it
  // paused at its start.
  void CreateTween(bool regenerateIfExists = false, bool andPlay = true);
  // Play and Restart make the tween first when there is none.
  void Play();
  void Pause();
  void Rewind();
  void Restart();
  void Complete();
  void Kill();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Tween Make();

  struct Runtime {
    Tween tween_;
  };
  Transient<Runtime> run_;
  Ref<Object> colorOwner_;
  std::function<Color()> colorGetter_;
  std::function<void(Color)> colorSetter_;
};

}  // namespace engine
