/*
 * Once a frame, reads the touches or the mouse, compares them with the data kept for each pointer
 * id, and sends the differences to handlers through ExecuteEvents. A pointer is raycast first,
 * then goes through press and release, then hover and drag; the order matters because each step
 * reads what earlier ones stored in its PointerEventData. The pointer map, the selection and the
 * scratch lists live in run_ and are shared by these steps. Disabling the system sends exits for
 * its pointers and drops the selection before it leaves the UI module.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/StandardInput.h"
#include "engine/ui/IUpdateSelectedHandler.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

// Front first: raycasters by camera depth, sort order priority, then render order priority; then sorting
// order, depth within one raycaster's canvas, distance, and each raycaster's own order.
bool FrontFirst(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    // Camera depth decides only when both raycasters have an event camera; otherwise the two
    // priorities are compared next.
    const Camera* ca = a.module->eventCamera();
    const Camera* cb = b.module->eventCamera();
    if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    if (a.module->sortOrderPriority() != b.module->sortOrderPriority()) {
      return a.module->sortOrderPriority() > b.module->sortOrderPriority();
    }
    if (a.module->renderOrderPriority() != b.module->renderOrderPriority()) {
      return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// Climbs from `a` and, at each step, scans the whole parent chain of `b`, so the first match is
// the nearest shared ancestor. That can be `a` or `b` itself when one contains the other; separate
// hierarchies give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t1 = a->transform(); t1; t1 = t1->parent()) {
    for (Transform* t2 = b->transform(); t2; t2 = t2->parent()) {
      if (t1 == t2) return t1->gameObject();
    }
  }
  return nullptr;
}

}  // namespace

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
  UiModule* m = UiModule::Current();
  return m ? m->currentEventSystem() : nullptr;
}

void EventSystem::MakeCurrent() { UiModule::Get().MakeCurrent(this); }

int EventSystem::pixelDragThreshold() const {
  // The field starts at -1, so 0 counts as a set threshold.
  if (fixedPixelDrag_ >= 0) return fixedPixelDrag_;
  // A dpi of 0 or less is read as the reference. With the default 10, a 320 dpi screen gives 10 *
  // 320 / 160 = 20 pixels; the result never falls below 1.
  float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : kReferenceDpi;
  return std::max(1, static_cast<int>(std::lround(dragThresholdAtReferenceDpi * dpi / kReferenceDpi)));
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // The flag stays up through both handler calls below, so a handler that selects something from
  // OnDeselect or OnSelect is refused here instead of recursing.
  if (run_->selecting_) {
    Log::Error("Attempting to select " + (go ? go->name() : std::string("nothing")) + " while already selecting an object.");
    return;
  }
  if (go == run_->selected_.get()) return;
  run_->selecting_ = true;
  BaseEventData data(this);
  ExecuteEvents::Execute<IDeselectHandler>(run_->selected_.get(), data, &IDeselectHandler::OnDeselect);
  // Changes between the two events: OnDeselect still sees the old object as selected, OnSelect
  // already sees the new one.
  run_->selected_ = go;
  ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
  run_->selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  // Cleared before the module check, so without a UI module the caller gets an empty list, not old
  // hits.
  results.clear();
  UiModule* m = UiModule::Current();
  if (!m) return;
  // As the list was when the raycast began, in a kept copy.
  std::vector<BaseRaycaster*>& raycasters = run_->raycasterWalk_;
  raycasters = m->raycasters();
  for (BaseRaycaster* r : raycasters) {
    if (!r->alive() || !r->isActiveAndEnabled()) continue;
    r->Raycast(eventData, results);
  }
  std::stable_sort(results.begin(), results.end(), FrontFirst);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  // A temporary pointer carries the position, so the pointers being followed are not touched.
  PointerEventData data(this);
  data.position = screenPoint;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = pointerData(pointerId);
  // Reads the hover stored by the last processed frame and casts no new ray; an id that is not
  // followed gives false.
  return d && d->pointerEnter;
}

bool EventSystem::IsPointerOverGameObject() const {
  for (const auto& [id, data] : run_->pointers_) {
    if (data->pointerEnter) return true;
  }
  return false;
}

bool EventSystem::IsScreenPointOverGameObject(Vector2 screenPoint) {
  PointerEventData data(this);
  data.position = screenPoint;
  RaycastAll(data, run_->raycastScratch_);
  bool any = !run_->raycastScratch_.empty();
  run_->raycastScratch_.clear();
  return any;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  auto it = run_->pointers_.find(pointerId);
  return it == run_->pointers_.end() ? nullptr : it->second.get();
}

std::shared_ptr<PointerEventData> EventSystem::GetPointerData(int id, bool& created) {
  // Indexing adds an empty slot for an unknown id, which is how `created` is found. The caller
  // gets a shared pointer, so the data outlives its map entry.
  auto& slot = run_->pointers_[id];
  created = !slot;
  if (created) {
    slot = std::make_shared<PointerEventData>(this);
    slot->pointerId = id;
  }
  return slot;
}

// Skips hits whose object is null; when none is left, the default result is returned. The scratch
// list is emptied again for the next raycast.
RaycastResult EventSystem::FirstHit(PointerEventData& data) {
  RaycastAll(data, run_->raycastScratch_);
  RaycastResult first;
  for (const RaycastResult& r : run_->raycastScratch_) {
    if (r.gameObject) {
      first = r;
      break;
    }
  }
  run_->raycastScratch_.clear();
  return first;
}

// ---------------------------------------------------------------- frame

void EventSystem::Process() {
  // Runs before the input is looked at, so the selected object gets its update even in frames
  // without pointer activity.
  UpdateSelected();
  BaseInput* in = input();
  if (!in) return;
  if (in->touchCount() > 0) {
    ProcessTouches(*in);
  } else {
    ProcessMouse(*in);
  }
}

void EventSystem::UpdateSelected() {
  GameObject* go = run_->selected_.get();
  if (!go) return;
  BaseEventData data(this);
  ExecuteEvents::Execute<IUpdateSelectedHandler>(go, data, &IUpdateSelectedHandler::OnUpdateSelected);
}

void EventSystem::ProcessTouches(BaseInput& in) {
  int count = in.touchCount();
  for (int i = 0; i < count; ++i) {
    Touch touch = in.GetTouch(i);
    run_->touchSeen_ = true;
    run_->lastTouchPosition_ = touch.position;
    bool created = false;
    // Holding this reference keeps `data` valid when a handler disables the event system, which
    // empties the pointer map.
    std::shared_ptr<PointerEventData> held = GetPointerData(touch.fingerId, created);
    PointerEventData& data = *held;
    data.Reset();
    // A finger not followed yet counts as pressed whatever its phase, so a missed Began still
    // starts a press.
    bool pressed = created || touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data.position = touch.position;
    data.delta = pressed ? Vector2::zero() : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = Vector2::zero();
    // With no hit and no eligibility, a canceled touch still gets up and end drag from the
    // release, but neither click nor drop.
    if (touch.phase == TouchPhase::Canceled) {
      data.pointerCurrentRaycast.Clear();
      data.eligibleForClick = false;
    } else {
      data.pointerCurrentRaycast = FirstHit(data);
    }
    ProcessPress(data, pressed, released, true);
    if (!released) {
      ProcessMove(data);
      ProcessDrag(data);
    } else {
      // Forgets the finger, so a later touch with the same id starts from new data.
      run_->pointers_.erase(touch.fingerId);
    }
  }
}

void EventSystem::ProcessMouse(BaseInput& in) {
  Vector2 position = in.mousePosition();
  bool down = in.GetMouseButtonDown(0);
  bool up = in.GetMouseButtonUp(0);
  Vector2 scroll = in.mouseScrollDelta();
  // The pointer that a finger drove stays put after the finger lifts; it hovers only once a
  // real mouse moves it.
  if (run_->touchSeen_ && !down && !up && scroll.sqrMagnitude() == 0.0f && position == run_->lastTouchPosition_) return;
  run_->touchSeen_ = false;
  bool created = false;
  std::shared_ptr<PointerEventData> held = GetPointerData(kMouseLeftId, created);
  PointerEventData& data = *held;
  data.Reset();
  // Makes the first delta zero instead of a jump from the default position.
  if (created) data.position = position;
  data.delta = position - data.position;
  data.position = position;
  data.scrollDelta = scroll;
  data.button = PointerEventData::InputButton::Left;
  data.pointerCurrentRaycast = FirstHit(data);
  ProcessPress(data, down, up, false);
  ProcessMove(data);
  ProcessDrag(data);
  if (scroll.sqrMagnitude() > 0.0f) {
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, data,
                                                   &IScrollHandler::OnScroll);
  }
}

// Press and release are separate blocks, not alternatives, so a button that goes down and up
// within one frame runs both and can still click.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
  GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject;
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Done before OnPointerDown, so that a selection made by that handler is not undone here.
    DeselectIfSelectionChanged(currentOverGo);
    // A finger has no hover before it lands, so enter is sent here, ahead of down.
    if (touch && data.pointerEnter.get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, data, &IPointerDownHandler::OnPointerDown);
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // An object that handles only clicks still becomes the pressed object, so its repeated clicks
    // are counted.
    if (!newPressed) newPressed = newClick;
    float now = Time::unscaledTime();
    if (newPressed && newPressed == data.lastPress.get()) {
      // The gap runs from press to press on the same object. With the default 0.3, mouse presses
      // at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1. Unscaled time keeps this independent of the
      // time scale.
      data.clickCount = (now - data.clickTime < multiClickTime) ? data.clickCount + 1 : 1;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.lastPress = newPressed;
    data.rawPointerPress = currentOverGo;
    data.pointerClick = newClick;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    // Sent before any movement and after useDragThreshold was set, so a handler can clear that
    // flag and have the drag begin on the first move.
    if (data.pointerDrag) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
  }
  if (released) {
    // Goes to the object that took the press, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    GameObject* pressedClick = data.pointerClick.get();
    // Handlers are compared, not the raw objects hit: a press on a button's label and a release on
    // its background both resolve to the button and click.
    if (pressedClick && pressedClick == clickHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(pressedClick, data, &IPointerClickHandler::OnPointerClick);
    }
    // The drop comes before end drag, while pointerDrag and dragging are still set for its handler
    // to read.
    if (data.pointerDrag && data.dragging) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerDrag && data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) {
      // A finger that lifts leaves whatever it was over.
      HandlePointerExitAndEnter(data, nullptr);
    } else if (currentOverGo != data.pointerEnter.get()) {
      // Passing null first sends exit to everything hovered; the second call then enters the whole
      // chain anew, shared parents included.
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, currentOverGo);
    }
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold());
    // Measured from the press position, so slow movement adds up over frames. Squares are
    // compared: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and begins the drag.
    if (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  // The frame that begins a drag passes this check too, so OnDrag follows OnBeginDrag at once.
  if (!data.dragging) return;
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    // This is what prevents the click, as pointerClick keeps its value. On later drag frames
    // pointerPress is already null and the up above reaches nobody.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  // Without both an old and a new object there are no two chains to compare, so everything
  // recorded as hovered gets exit.
  if (!newEnter || !data.pointerEnter) {
    // Loops over a copy because an exit handler may disable the event system, which clears this
    // list.
    auto hovered = data.hovered;
    for (auto& h : hovered) {
      ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, &IPointerExitHandler::OnPointerExit);
    }
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnter) return;
  // Objects from here upwards stay hovered and get no event. Moving between two buttons of one
  // panel exits the first and enters the second; moving from a panel onto its child sends no exit
  // at all.
  GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnter);
  if (GameObject* old = data.pointerEnter.get()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      if (commonRoot && commonRoot->transform() == t) break;
      GameObject* g = t->gameObject();
      ExecuteEvents::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [g](const Ref<GameObject>& r) { return r.get() == g || !r; });
    }
  }
  // Set before the enter events, so their handlers already see the new object.
  data.pointerEnter = newEnter;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
    GameObject* g = t->gameObject();
    ExecuteEvents::Execute<IPointerEnterHandler>(g, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(g);
  }
}

// Only clears the selection; selecting the pressed object is left to handlers. A press on a child
// of the selected object resolves to that object and keeps it.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo) {
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != run_->selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ClearPointers() {
  // The map is emptied before any exit is sent, so a handler that calls back in finds no pointers
  // and cannot disturb this loop.
  auto pointers = std::move(run_->pointers_);
  run_->pointers_.clear();
  for (auto& [id, data] : pointers) HandlePointerExitAndEnter(*data, nullptr);
}

// ---------------------------------------------------------------- lifecycle

BaseInput* EventSystem::input() const {
  if (inputOverride_) return inputOverride_.get();
  return &StandardInput::Instance();
}

void EventSystem::OnEnable() { UiModule::Get().AddEventSystem(this); }

void EventSystem::OnDisable() {
  ClearPointers();
  // While a selection change is running, the call would only be refused with an error, so it is
  // skipped.
  if (!run_->selecting_) SetSelectedGameObject(nullptr);
  UiModule::Get().RemoveEventSystem(this);
}

}  // namespace engine
