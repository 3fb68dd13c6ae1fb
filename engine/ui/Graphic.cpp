/*
 * Holds the color, fade, hit test and basic drawing of a UI element. Changes to its state or size
 * mark the layout, the vertices or the canvas structure as out of date. Drawing multiplies the
 * element's own color by a separate fade tint and by the context's alpha, then hands screen-space
 * quads to the draw list.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiModule.h"

namespace engine {

void Graphic::SetColor(Color value) { color_ = value; }

void Graphic::SetAlpha(float alpha) {
  Color c = color();
  c.a = alpha;
  SetColor(c);
}

void Graphic::SetMaskable(bool value) {
  if (maskable_ == value) return;
  maskable_ = value;
  UiModule::NotifyStructureChanged();
}

// Fades tint_ and leaves color_ alone. The running fade is stopped first, even when neither flag
// is set, so two fades never write the tint together.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  run_->crossFade_.Kill();
  if (!useAlpha && !useRGB) return;
  Color end = target;
  // Channels left out keep their current tint: an alpha-only fade to 0 from (0.5, 0.5, 0.5, 1)
  // ends at (0.5, 0.5, 0.5, 0).
  if (!useRGB) end = {tint_.r, tint_.g, tint_.b, target.a};
  if (!useAlpha) end.a = tint_.a;
  if (duration <= 0.0f || !gameObject() || !gameObject()->activeInHierarchy()) {
    tint_ = end;
    return;
  }
  run_->crossFade_ = Tweens::To(
                   this, [this] { return tint_; }, [this](Color c) { tint_ = c; }, end, duration)
                   .SetEase(Ease::Linear)
                   .SetUpdate(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is ignored, since useRGB is false.
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

Canvas* Graphic::canvas() const { return FindCanvas(); }

int Graphic::depth() const {
  Canvas* c = canvas();
  if (!c) return -1;
  Canvas* root = c->sortingRoot();
  if (!root) return -1;
  const auto& elements = root->elements();
  // depth_ is an index into the sorting root's elements. It counts only if that slot still holds
  // this graphic, so an outdated index gives -1.
  if (run_->depth_ < 0 || run_->depth_ >= static_cast<int>(elements.size()) || elements[run_->depth_].graphic != this) return -1;
  return run_->depth_;
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const { return true; }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  if (!IsRaycastLocationValid(screenPoint, eventCamera)) return false;
  bool ignoreParentGroups = false;
  // Climbs from the graphic itself to the root; one blocking group or one mask that excludes the
  // point ends the test.
  for (const Transform* t = transform(); t; t = t->parent()) {
    auto* rt = dynamic_cast<const RectTransform*>(t);
    if (!rt) continue;
    if (CanvasGroup* g = rt->canvasGroup(); g && g->alive() && g->isActiveAndEnabled() && !ignoreParentGroups) {
      if (!g->blocksRaycasts()) return false;
      // The group's own setting was checked just above; from here on only groups further up are
      // skipped, while masks still apply.
      if (g->ignoreParentGroups()) ignoreParentGroups = true;
    }
    if (Mask* m = rt->maskComponent(); m && m->alive() && m->isActiveAndEnabled()) {
      if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera)) return false;
    }
    if (RectMask2D* m = rt->rectMaskComponent(); m && m->alive() && m->isActiveAndEnabled()) {
      if (!m->ContainsScreenPoint(screenPoint, eventCamera)) return false;
    }
    // A canvas that sorts on its own ends what its parents decide.
    if (Canvas* c = rt->canvasComponent(); c && c->alive() && c->isActiveAndEnabled() && c->overrideSorting()) break;
  }
  return true;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
  if (!isActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::Awake() {
  UIBehaviour::Awake();
  if (RectTransform* rt = rectTransform()) rt->graphic_ = this;
}

void Graphic::OnDestroy() {
  // The fade's callbacks use this object, so they must not outlive it.
  run_->crossFade_.Kill();
  // Unhooks only itself, so another graphic registered on the same transform stays.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
  UIBehaviour::OnDestroy();
}

void Graphic::OnEnable() {
  UiModule::NotifyStructureChanged();
  SetAllDirty();
}

void Graphic::OnDisable() {
  UiModule::NotifyStructureChanged();
  // SetLayoutDirty does nothing for an inactive graphic, so the rebuild is requested directly.
  if (gameObject() && gameObject()->alive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
  SetVerticesDirty();
  // A size set by the layout pass itself must not request another pass.
  if (UiModule* m = UiModule::Current(); !m || !m->rebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

// ---------------------------------------------------------------- drawing

Vector2 Graphic::DrawContext::ToScreen(Vector3 local) const {
  Vector3 world = localToWorld.MultiplyPoint3x4(local);
  if (worldIsScreen || !canvas) return {world.x, world.y};
  return canvas->WorldToScreenPoint(world);
}

// Length in screen pixels of one local unit along x; a graphic drawn at double scale gives 2.
float Graphic::DrawContext::PixelScale() const {
  Vector2 a = ToScreen(Vector3::zero());
  Vector2 b = ToScreen(Vector3::right());
  return (b - a).magnitude();
}

Color Graphic::DrawColor(const DrawContext& context) const {
  Color c = color_ * tint_;
  c.a *= context.alpha;
  return c;
}

void Graphic::AddRect(UiDrawList& list, const DrawContext& context, const Rect& r, const Rect& uv, Color color,
                      const std::shared_ptr<Texture>& texture) {
  UiDrawList::Quad q;
  // Corners and uvs must keep the same order. Each corner is transformed separately, so a rotated
  // rect stays rotated.
  q.corners[0] = context.ToScreen({r.xMin(), r.yMin(), 0});
  q.corners[1] = context.ToScreen({r.xMin(), r.yMax(), 0});
  q.corners[2] = context.ToScreen({r.xMax(), r.yMax(), 0});
  q.corners[3] = context.ToScreen({r.xMax(), r.yMin(), 0});
  q.uvs[0] = {uv.xMin(), uv.yMin()};
  q.uvs[1] = {uv.xMin(), uv.yMax()};
  q.uvs[2] = {uv.xMax(), uv.yMax()};
  q.uvs[3] = {uv.xMax(), uv.yMin()};
  q.color = color;
  q.texture = texture;
  list.AddQuad(std::move(q));
}

void Graphic::PopulateDraw(UiDrawList& list, const DrawContext& context) const {
  AddRect(list, context, rectTransform()->rect(), Rect(0, 0, 1, 1), DrawColor(context), nullptr);
}

}  // namespace engine
