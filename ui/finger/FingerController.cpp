/*
 * Draws a hand and its shadow at the pointer and animates them on press and release. The settings
 * live in the save service with no copy here; each setter writes its value and then calls
 * OnSettingsChanged, which rebuilds the look from all of them. Update starts the press animations,
 * and Follow places both images. The tweens made here share one id, and each new animation first
 * kills those under it, so the latest press or release wins.
 */
#include "ui/finger/FingerController.h"

#include <algorithm>
#include <cstdint>

#include "core/save/SaveService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved {

using SaveSystem::SaveService;

namespace {
constexpr float kFadeTime = 0.15f;
constexpr float kPressTime = 0.2f;
// A factor on the saved Scale: with Scale 2 the pressed hand is drawn at 1.8.
constexpr float kPressed = 0.9f;
constexpr float kShadowAlpha = 0.25f;
// A fraction of the hand's size, so the shadow's distance grows with the picture.
constexpr float kShadowOffset = 0.045f;
}  // namespace

FingerController::FingerController(const FingerController& other)
    : SingletonComponent(other),
      handSprites(other.handSprites),
      handImage(other.handImage),
      shadowImage(other.shadowImage),
      screenPosBottomLeft(other.screenPosBottomLeft),
      screenPosTopRight(other.screenPosTopRight),
      destroyOnStart(other.destroyOnStart) {}

// The copied references still point at the source's parts; Remap turns them to the clone's own.
void FingerController::OnCloned(const engine::CloneMap& map) {
  SingletonComponent::OnCloned(map);
  handImage = map.Remap(handImage.get());
  shadowImage = map.Remap(shadowImage.get());
  screenPosBottomLeft = map.Remap(screenPosBottomLeft.get());
  screenPosTopRight = map.Remap(screenPosTopRight.get());
}

// The suffix brings its own dot, as in "Zorvik.FingerController.Scale"; after a change of key the
// value saved under the old one is no longer read.
std::string FingerController::Key(std::string_view suffix) { return std::string(SaveKeyPrefix) + std::string(suffix); }

bool FingerController::IsActive() const { return SaveService::Get<bool>(Key(".IsActive"), false); }
void FingerController::IsActive(bool value) {
  SaveService::Set(Key(".IsActive"), value);
  OnSettingsChanged();
}

bool FingerController::IsAlwaysActive() const { return SaveService::Get<bool>(Key(".IsAlwaysActive"), false); }
void FingerController::IsAlwaysActive(bool value) {
  SaveService::Set(Key(".IsAlwaysActive"), value);
  OnSettingsChanged();
}

float FingerController::Scale() const { return SaveService::Get<float>(Key(".Scale"), 1.0f); }
void FingerController::Scale(float value) {
  SaveService::Set(Key(".Scale"), value);
  OnSettingsChanged();
}

int FingerController::ImageIndex() const {
  auto count = static_cast<std::int32_t>(handSprites.size());
  if (count == 0) return 0;
  std::int32_t stored = SaveService::Get<std::int32_t>(Key(".ImageIndex"), 0);
  // The % operator keeps the sign of the left side, so the count is added before the second %:
  // with 4 pictures, -1 gives 3 and 5 gives 1. Wrapping on reading also covers a picture list that
  // has shrunk since the save.
  return ((stored % count) + count) % count;
}
void FingerController::ImageIndex(int value) {
  auto count = static_cast<std::int32_t>(handSprites.size());
  // With no pictures 0 is stored, as % by zero is undefined.
  std::int32_t stored = count == 0 ? 0 : ((value % count) + count) % count;
  SaveService::Set(Key(".ImageIndex"), stored);
  OnSettingsChanged();
}

float FingerController::Rotation() const { return SaveService::Get<float>(Key(".Rotation"), 0.0f); }
void FingerController::Rotation(float value) {
  SaveService::Set(Key(".Rotation"), value);
  OnSettingsChanged();
}

void FingerController::KillTweens() const { engine::Tweens::Kill(OverlayTweenId()); }

void FingerController::Init() {
  SingletonComponent::Init();
  OnSettingsChanged();
  if (IsActive() && IsAlwaysActive()) ShowHand();
}

void FingerController::Start() {
  if (destroyOnStart) engine::Object::Destroy(gameObject());
}

void FingerController::OnDisable() { KillTweens(); }

void FingerController::OnSettingsChanged() {
  bool active = IsActive();
  gameObject()->SetActive(active);
  // Killing comes before the zero-length fades below, which carry the same id and would be killed
  // with it.
  KillTweens();
  // An active hand that is not always shown stays at alpha 0 until a press.
  bool shown = active && IsAlwaysActive();
  if (handImage) engine::Tweens::Fade(handImage.get(), shown ? 1.0f : 0.0f, 0.0f).SetId(OverlayTweenId());
  if (shadowImage) engine::Tweens::Fade(shadowImage.get(), shown ? kShadowAlpha : 0.0f, 0.0f).SetId(OverlayTweenId());
  if (!handImage || !shadowImage) return;

  // Without pictures the hand keeps the one it has.
  if (!handSprites.empty()) {
    const std::shared_ptr<engine::Sprite>& picture = handSprites[static_cast<std::size_t>(ImageIndex())];
    handImage->SetSprite(picture);
    shadowImage->SetSprite(picture);
  }
  handImage->SetNativeSize();
  shadowImage->SetNativeSize();
  float scale = Scale();
  handImage->transform()->SetLocalScale(engine::Vector3::one() * scale);
  shadowImage->transform()->SetLocalScale(engine::Vector3::one() * scale);

  handImage->transform()->SetLocalEulerAngles({0.0f, 0.0f, Rotation()});
  shadowImage->transform()->SetLocalRotation(handImage->transform()->localRotation());

  const auto& sprite = handImage->sprite();
  engine::Vector2 size = handImage->rectTransform()->sizeDelta();
  if (sprite && size.x > 0.0f && size.y > 0.0f) {
    // Dividing by the size that SetNativeSize gave the image turns the pivot into a fraction: (64,
    // 192) in a 256 x 256 picture becomes (0.25, 0.75).
    engine::Vector2 pivot = sprite->pivot() / size;
    handImage->rectTransform()->SetPivot(pivot);
    shadowImage->rectTransform()->SetPivot(pivot);
  }
}

void FingerController::AppendScale(engine::Sequence& sequence, float to, float time) {
  float scale = Scale() * to;
  // Join starts the shadow's tween together with the hand's, so the pair takes `time` once.
  sequence.Append(engine::Tweens::Scale(handImage ? handImage->transform() : nullptr, scale, time));
  sequence.Join(engine::Tweens::Scale(shadowImage ? shadowImage->transform() : nullptr, scale, time));
}

void FingerController::AppendFade(engine::Sequence& sequence, float hand, float shadow) {
  sequence.Append(engine::Tweens::Fade(handImage.get(), hand, kFadeTime));
  sequence.Join(engine::Tweens::Fade(shadowImage.get(), shadow, kFadeTime));
}

// The hand fades in for 0.15 s and only then presses in for 0.2 s.
void FingerController::ShowHand() {
  KillTweens();
  if (handImage) handImage->transform()->SetLocalScale(engine::Vector3::one() * Scale());
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(OverlayTweenId()).SetLink(this);
  AppendFade(sequence, 1.0f, kShadowAlpha);
  AppendScale(sequence, kPressed, kPressTime);
}

// ShowHand in reverse: the hand grows back for 0.2 s first and then fades for 0.15 s, so the
// release is still seen.
void FingerController::HideHand() {
  KillTweens();
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(OverlayTweenId()).SetLink(this);
  AppendScale(sequence, 1.0f, kPressTime);
  AppendFade(sequence, 0.0f, 0.0f);
}

void FingerController::DownAnim() {
  KillTweens();
  if (handImage) handImage->transform()->SetLocalScale(engine::Vector3::one() * Scale());
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(OverlayTweenId()).SetLink(this);
  AppendScale(sequence, kPressed, kPressTime);
}

void FingerController::UpAnim() {
  KillTweens();
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(OverlayTweenId()).SetLink(this);
  AppendScale(sequence, 1.0f, kPressTime);
}

void FingerController::Update() {
  bool pressed = engine::Input::GetMouseButtonDown(0);
  bool released = engine::Input::GetMouseButtonUp(0);
  if (IsAlwaysActive()) {
    if (pressed) DownAnim();
    if (released) UpAnim();
  } else {
    if (pressed) ShowHand();
    if (released) HideHand();
    // On the frame of the release the button is no longer held, so the hand fades out where it was
    // lifted.
    if (!engine::Input::GetMouseButton(0)) return;
  }
  Follow();
}

void FingerController::Follow() {
  if (!handImage || !shadowImage || !screenPosBottomLeft || !screenPosTopRight) return;
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  if (width <= 0.0f || height <= 0.0f) return;
  engine::Vector2 pointer = engine::Input::mousePosition();
  engine::Vector3 bottomLeft = screenPosBottomLeft->position();
  engine::Vector3 topRight = screenPosTopRight->position();
  // The pointer's share of the screen is applied between the two corners: 270 of 1080 pixels is
  // 0.25, which between -4 and 4 gives -2. Clamping keeps a pointer outside the screen on its
  // edge.
  float x = bottomLeft.x + (topRight.x - bottomLeft.x) * engine::Mathf::Clamp01(pointer.x / width);
  float y = bottomLeft.y + (topRight.y - bottomLeft.y) * engine::Mathf::Clamp01(pointer.y / height);
  handImage->transform()->SetPosition({x, y, 0.0f});
  shadowImage->transform()->SetPosition({x, y, 0.0f});
  engine::Vector2 size = handImage->rectTransform()->rect().size();
  float scale = Scale();
  // Read after SetPosition, since the offset is counted in local units from the hand's spot: a
  // hand 200 wide at scale 1 puts the shadow 9 units to the left.
  engine::Vector3 local = shadowImage->transform()->localPosition();
  shadowImage->transform()->SetLocalPosition(
      {local.x - size.x * kShadowOffset * scale, local.y - size.y * kShadowOffset * scale, local.z});
}

}  // namespace RuzaduVaved
