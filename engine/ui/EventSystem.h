#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class BaseInput;
class GameObject;

// Turns the frame's pointers into UI events. Once a frame, in the input phase after the input
// module, it raycasts every finger (and the mouse while no finger is down) into the canvases and
// sends, to the front-most object hit and up its parents to the first that handles each event:
// enter and exit as the pointer crosses objects; down when a press begins; up to the pressed
// object when it ends, then click when it ends on the same click handler it began on, not
// dragged away; begin drag once the pointer has moved the drag threshold from where it pressed,
// then drag while it moves, then drop and end drag. A drag that starts on an object other than
// the pressed one ends the press (up, no click). Canvas groups that do not block raycasts let
// the pointer through to what is behind; interactable is for the widgets to honour.
//
// The first enabled event system is the current one; only it runs.
class EventSystem : public Behaviour {
 public:
  static constexpr int kMouseLeftId = -1;
  // Drag threshold in pixels at this many dots per inch; it scales with the screen's.
  static constexpr float kReferenceDpi = 160.0f;

  EventSystem() = default;
  EventSystem(const EventSystem&) = default;
  ~EventSystem() override;

  static EventSystem* current();
  void MakeCurrent();

  // Editor data: the drag threshold at the reference dpi, and the longest gap between clicks
  // that still counts them as a double (or triple) click.
  float dragThresholdAtReferenceDpi = 10.0f;
  float multiClickTime = 0.3f;
  // The drag threshold in pixels for the current screen: scaled from the reference dpi until
  // set in pixels (negative values count as 0).
  int pixelDragThreshold() const;
  void SetPixelDragThreshold(int pixels) { fixedPixelDrag_ = pixels < 0 ? 0 : pixels; }

  GameObject* currentSelectedGameObject() const { return run_->selected_.get(); }
  // Deselects the selected object (it gets deselect) and selects `go` (it gets select).
  void SetSelectedGameObject(GameObject* go);
  bool alreadySelecting() const { return run_->selecting_; }

  // Everything under the pointer's position, front first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // Whether the pointer with this id is over a UI object now (a finger id, or kMouseLeftId).
  bool IsPointerOverGameObject(int pointerId) const;
  // Whether any pointer is over a UI object now.
  bool IsPointerOverGameObject() const;
  // Whether anything of the UI is hit at a screen point.
  bool IsScreenPointOverGameObject(Vector2 screenPoint);

  // Where pointers are read from; the engine's input unless set.
  BaseInput* input() const;
  void SetInputOverride(std::shared_ptr<BaseInput> input) { inputOverride_ = std::move(input); }

  // The pointer with this id as followed now, or null.
  const PointerEventData* pointerData(int pointerId) const;

  // One frame of pointer processing (the UI module runs it in the input phase).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<PointerEventData> GetPointerData(int id, bool& created);
  void ProcessTouches(BaseInput& in);
  void ProcessMouse(BaseInput& in);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOverGo);
  void UpdateSelected();
  void ClearPointers();
  RaycastResult FirstHit(PointerEventData& data);

  // Shared so that a handler disabling the event system mid-event leaves the event's data alive.
  struct Runtime {
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> raycastScratch_;
    std::vector<BaseRaycaster*> raycasterWalk_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    Vector2 lastTouchPosition_;
    bool touchSeen_ = false;
  };
  Transient<Runtime> run_;
  std::shared_ptr<BaseInput> inputOverride_;
  int fixedPixelDrag_ = -1;
};

}  // namespace engine
