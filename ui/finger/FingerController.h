#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenId.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace RuzaduVaved {

// A hand drawn over the game where the player touches (for recordings of play): it presses in
// when the finger goes down and lets go when it lifts, or, always shown, follows the pointer.
// One per game; its five settings are saved and changed from the debug options panel.
class FingerController : public Utilities::SingletonComponent<FingerController> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FingerController";
  static constexpr std::string_view SaveKeyPrefix = "Zorvik.FingerController";

  FingerController() = default;
  FingerController(const FingerController& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  std::vector<std::shared_ptr<engine::Sprite>> handSprites;
  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::Image> shadowImage;
  // Where the screen's corners are on the canvas.
  engine::Ref<engine::Transform> screenPosBottomLeft;
  engine::Ref<engine::Transform> screenPosTopRight;
  // The overlay removes itself when its object starts unless this is off (then it can be seen).
  bool destroyOnStart = true;

  // Saved settings; each change is applied at once.
  bool IsActive() const;
  void IsActive(bool value);
  bool IsAlwaysActive() const;
  void IsAlwaysActive(bool value);
  float Scale() const;
  void Scale(float value);
  // Stored and read modulo the number of pictures.
  int ImageIndex() const;
  void ImageIndex(int value);
  float Rotation() const;
  void Rotation(float value);

  void OnSettingsChanged();
  void ShowHand();
  void HideHand();
  void DownAnim();
  void UpAnim();

  engine::TweenId OverlayTweenId() const { return engine::TweenId(GetInstanceID()); }

 protected:
  void Init() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  static std::string Key(std::string_view suffix);
  void KillTweens() const;
  // Hand and shadow to `to` x Scale over `time`.
  void AppendScale(engine::Sequence& sequence, float to, float time);
  void AppendFade(engine::Sequence& sequence, float hand, float shadow);
  void Follow();
};

}  // namespace RuzaduVaved
