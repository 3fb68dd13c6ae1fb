#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"

namespace engine {

class RectTransform;
class Canvas;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// Base of the canvas UI's components. Each lives on an object with a RectTransform (one is
// added, replacing the plain transform, when the object has none) and hears about changes of
// its rectangle, its parent, its canvas and the canvas groups above it.
class UIBehaviour : public Behaviour {
 public:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour&) = default;

  // The object's RectTransform (made now if the object has a plain transform).
  RectTransform* rectTransform() const;

  // The nearest enabled canvas on this object or above it, or null.
  Canvas* FindCanvas() const;

  // The layout roles this component plays (found once when it wakes, so layout needs no casts).
  ILayoutElement* asLayoutElement() const { return run_->layoutElement_; }
  ILayoutController* asLayoutController() const { return run_->layoutController_; }
  ILayoutIgnorer* asLayoutIgnorer() const { return run_->layoutIgnorer_; }
  bool isLayoutGroup() const { return run_->layoutGroup_; }
  bool isLayoutSelfController() const { return run_->selfController_; }
  // Enabled on an active object.
  bool usable() const { return alive() && isActiveAndEnabled(); }

 protected:
  friend class RectTransform;
  friend class CanvasGroup;

  void Awake() override;
  void OnDestroy() override;

  // The rectangle's size or pivot changed.
  virtual void OnRectTransformDimensionsChange() {}
  // This object was moved under another parent.
  virtual void OnTransformParentChanged() {}
  // A child was added or taken away.
  virtual void OnTransformChildrenChanged() {}
  // The canvases above this object changed (a parent change anywhere above, a canvas enabled).
  virtual void OnCanvasHierarchyChanged() {}
  // A canvas group on this object or above changed one of its flags.
  virtual void OnCanvasGroupChanged() {}

 private:
  struct Runtime {
    RectTransform* registeredWith_ = nullptr;
    ILayoutElement* layoutElement_ = nullptr;
    ILayoutController* layoutController_ = nullptr;
    ILayoutIgnorer* layoutIgnorer_ = nullptr;
    bool layoutGroup_ = false;
    bool selfController_ = false;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
