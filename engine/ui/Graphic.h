#pragma once

#include <memory>

#include "engine/core/Transient.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class Texture;
class UiDrawList;

// Something a canvas draws: a rectangle in a colour (subclasses draw pictures and text). Graphics
// that are raycast targets are what the pointer hits; the masks and canvas groups above one
// decide whether a hit counts. A tint (set by the transitions of selectable widgets) multiplies
// the colour without changing it.
class Graphic : public UIBehaviour {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  Color color() const { return color_; }
  virtual void SetColor(Color value);
  // The colour keeping its red, green and blue.
  void SetAlpha(float alpha);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // Whether the masks above it clip it.
  bool maskable() const { return maskable_; }
  void SetMaskable(bool value);

  // Multiplies the colour when drawn; transitions fade it.
  Color tint() const { return tint_; }
  void SetTint(Color value) { tint_ = value; }
  // Fades the tint to `target` (its alpha only when `useAlpha`, its colour only when `useRGB`).
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // Its place in its sorting root's drawing order (later is in front), or -1 when not drawn.
  int depth() const;
  // The nearest enabled canvas above it.
  Canvas* canvas() const;

  // Whether a pointer at `screenPoint` hits this graphic: inside its rectangle, and passing every
  // mask and canvas group between it and its canvas.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
  // A further test by the graphic itself, after the rectangle test.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

  // Resizes the rectangle to the natural size of what it shows (pictures do).
  virtual void SetNativeSize() {}

  void SetAllDirty();
  // Tells layout that this element's size wishes changed.
  void SetLayoutDirty();
  // What it shows changed (its cached layout of text or geometry is rebuilt when drawn).
  virtual void SetVerticesDirty() {}

  // Where the graphic's local points land on the screen.
  struct DrawContext {
    Matrix4x4 localToWorld;
    const Canvas* canvas = nullptr;
    bool worldIsScreen = true;  // overlay canvases: world units are screen pixels
    float alpha = 1.0f;         // inherited from canvas groups
    Vector2 ToScreen(Vector3 local) const;
    // Screen pixels per local unit along the local x axis.
    float PixelScale() const;
  };
  // Adds what it draws to the list (the base draws its rectangle in its colour).
  virtual void PopulateDraw(UiDrawList& list, const DrawContext& context) const;

  // The colour it draws with: colour x tint, alpha x the inherited group alpha.
  Color DrawColor(const DrawContext& context) const;

 protected:
  friend class Canvas;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

  // Adds the rectangle `r` (local space) drawn with the given texture coordinates and colour.
  static void AddRect(UiDrawList& list, const DrawContext& context, const Rect& r, const Rect& uv, Color color,
                      const std::shared_ptr<Texture>& texture);

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  bool maskable_ = true;
  struct Runtime {
    int depth_ = -1;
    Tween crossFade_;
  };
  mutable Transient<Runtime> run_;
};

}  // namespace engine
