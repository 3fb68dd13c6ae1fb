/*
 * Builds tweens over properties of render objects by pairing a getter and a setter lambda with an
 * end value and a duration. The lambdas hold the object as a raw pointer, so each tween is also
 * given that object as its target and depends on ending with it. A missing object gives a default
 * Tween instead of an error. Most functions hand the target straight to To, while TypeText
 * attaches it afterwards.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween MaterialColor(Material* material, Color endValue, float duration) {
  if (!material) return {};
  return To(
      material, [material] { return material->color(); }, [material](Color c) { material->SetColor(c); },
      endValue, duration);
}

Tween MaterialColor(Material* material, std::string_view property, Color endValue, float duration) {
  if (!material) return {};
  // The lambdas run long after this call, when the caller's string_view may point at nothing, so
  // each keeps its own copy of the name.
  std::string name(property);
  return To(
      material, [material, name] { return material->GetColor(name); },
      [material, name](Color c) { material->SetColor(name, c); }, endValue, duration);
}

Tween MaterialFade(Material* material, float endAlpha, float duration) {
  if (!material) return {};
  return To(
      material, [material] { return material->color().a; },
      [material](float a) {
        // The colour is read afresh at each step and only its alpha replaced, so red, green and
        // blue may be changed by other code or another tween while the fade runs.
        Color c = material->color();
        c.a = a;
        material->SetColor(c);
      },
      endAlpha, duration);
}

Tween MaterialFloat(Material* material, std::string_view property, float endValue, float duration) {
  if (!material) return {};
  std::string name(property);
  return To(
      material, [material, name] { return material->GetFloat(name); },
      [material, name](float v) { material->SetFloat(name, v); }, endValue, duration);
}

// The index is not checked here: the renderer logs an error for one out of range each time the
// getter or setter runs.
Tween BlendShapeWeight(SkinnedMeshRenderer* renderer, int index, float endWeight, float duration) {
  if (!renderer) return {};
  return To(
      renderer, [renderer, index] { return renderer->GetBlendShapeWeight(index); },
      [renderer, index](float w) { renderer->SetBlendShapeWeight(index, w); }, endWeight, duration);
}

Tween FieldOfView(Camera* camera, float endDegrees, float duration) {
  if (!camera) return {};
  return To(
      camera, [camera] { return camera->fieldOfView(); }, [camera](float v) { camera->SetFieldOfView(v); },
      endDegrees, duration);
}

Tween OrthographicSize(Camera* camera, float endSize, float duration) {
  if (!camera) return {};
  return To(
      camera, [camera] { return camera->orthographicSize(); }, [camera](float v) { camera->SetOrthographicSize(v); },
      endSize, duration);
}

Tween SpriteColor(SpriteRenderer* sprite, Color endValue, float duration) {
  if (!sprite) return {};
  return To(
      sprite, [sprite] { return sprite->color(); }, [sprite](Color c) { sprite->SetColor(c); }, endValue,
      duration);
}

Tween SpriteFade(SpriteRenderer* sprite, float endAlpha, float duration) {
  if (!sprite) return {};
  return To(
      sprite, [sprite] { return sprite->color().a; },
      [sprite](float a) {
        // Same read-change-write as MaterialFade: a SpriteColor tween running alongside keeps its
        // red, green and blue, though both write alpha.
        Color c = sprite->color();
        c.a = a;
        sprite->SetColor(c);
      },
      endAlpha, duration);
}

Tween TextColor(WorldText* text, Color endValue, float duration) {
  if (!text) return {};
  return To(
      text, [text] { return text->color(); }, [text](Color c) { text->SetColor(c); }, endValue, duration);
}

Tween TextFade(WorldText* text, float endAlpha, float duration) {
  if (!text) return {};
  // Text has an alpha of its own to read and set, so no colour has to be taken apart here.
  return To(
      text, [text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, endAlpha, duration);
}

Tween TypeText(WorldText* text, std::string endValue, float duration, bool richText) {
  if (!IsAlive(text)) return {};
  // Text receives only the two lambdas, so SetTarget is what ties the tween to the object they
  // point at.
  return Text([text] { return text->text(); }, [text](const std::string& s) { text->SetText(s); }, std::move(endValue),
              duration, richText)
      .SetTarget(text);
}

}  // namespace engine::Tweens
