#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Transform;

// Base of the widgets that react to the pointer: it follows whether the pointer is over it,
// pressing it, or has selected it, and shows that state by tinting its target graphic or scaling
// its target. It is interactable when its own flag is on and every canvas group above it (up to
// one that ignores its parents) is interactable; when it is not, it shows its disabled state and
// the widgets built on it ignore what the pointer does (the pointer events still arrive).
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, Scale = 2 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Selectable() = default;
  Selectable(const Selectable&) = default;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition value);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& value);
  const ScaleBlock& scales() const { return scales_; }
  void SetScales(const ScaleBlock& value);
  // What the colour tint shows on; the graphic on its own object unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // What the scale transition scales: the target graphic's transform, else its own.
  Transform* scaleTarget() const;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return run_->pointerInside_; }
  bool isPointerDown() const { return run_->pointerDown_; }
  bool hasSelection() const { return run_->hasSelection_; }

  // Makes it the event system's selected object.
  void Select();

  void OnCloned(const CloneMap& map) override;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCanvasGroupChanged() override;
  void OnTransformParentChanged() override;

  // Shows the state, at once or with the transition's fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  ScaleBlock scales_;
  Ref<Graphic> targetGraphic_;
  struct Runtime {
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool groupsAllow_ = true;
    Tween scaleTween_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
