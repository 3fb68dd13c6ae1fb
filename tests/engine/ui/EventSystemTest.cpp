/*
 * Sends pointers through the test UI and checks which objects get which events, in which order.
 * The probes share one log held by the fixture, so the order between objects is kept, and Take
 * empties it so that a comparison sees just what happened since the last one. A press, move or
 * release is handled in the frame that follows it, which is why the tests run a frame between the
 * steps of a gesture. The raycast tests ask the event system directly and read the hits front to
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// Writes every pointer event it gets as "<object> <event>".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
 public:
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }

 private:
  void Add(const char* what) { log_->push_back(name() + " " + what); }
  std::vector<std::string>* log_;
};

class EventSystemTest : public ::testing::Test {
 protected:
  UiTest ui;
  std::vector<std::string> log;

  // A coloured rectangle centred at `at`, listening to everything.
  Graphic* Box(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    Graphic* g = UiBuilder::CreatePanel(name, parent ? parent : ui.root, Color::white(), size);
    RectTransform* rt = g->rectTransform();
    // The position is set in screen pixels and not relative to the parent, so the point means the
    // same for a box nested in another.
    rt->SetPosition({at.x, at.y, 0});
    g->gameObject()->AddComponent<Probe>(&log);
    return g;
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject->name() + ":" + h.gameObject->tag());
    return out;
  }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemTest, RaycastAllReturnsTaggedObjectsFrontFirstAcrossCanvases) {
  Graphic* back = Box("back", {400, 300}, {300, 300});
  Graphic* front = Box("front", {400, 300}, {100, 100});
  front->gameObject()->SetTag("GreenArea");
  Graphic* child = Box("child", {420, 300}, {50, 50}, back->transform());  // child draws after its parent
  (void)child;
  Canvas* top = UiBuilder::CreateCanvas("Top", 5);
  Graphic* overlay = UiBuilder::CreatePanel("overlay", top->transform(), Color::white(), {40, 40});
  overlay->rectTransform()->SetPosition({410, 300, 0});
  overlay->gameObject()->SetTag("Overlay");
  Graphic* ignored = Box("ignored", {400, 300}, {500, 500});
  // As the last sibling this box would head the main canvas's hits at (410, 300) and (300, 300);
  // not being a raycast target takes it out of them.
  ignored->SetRaycastTarget(false);

  // All four boxes overlap here: the canvas of order 5 comes first, then front as the later
  // sibling, then child, then back, its parent.
  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({410, 300})),
            (Calls{"overlay:Overlay", "front:GreenArea", "child:Untagged", "back:Untagged"}));
  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({300, 300})), (Calls{"back:Untagged"}));
  EXPECT_TRUE(ui.eventSystem->RaycastAll({10, 10}).empty());

  // A later sibling is in front; moving it first puts it behind.
  front->transform()->SetAsFirstSibling();
  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({400, 300})), (Calls{"overlay:Overlay", "child:Untagged", "back:Untagged",
                                                                "front:GreenArea"}));
  // The canvas with the lower sorting order goes behind.
  top->SetSortingOrder(-1);
  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({410, 300})).back(), "overlay:Overlay");
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsLetThePointerThroughAndMasksClip) {
  Graphic* back = Box("back", {400, 300}, {300, 300});
  RectTransform* panel = UiBuilder::CreateRect("panel", ui.root, {200, 200});
  panel->SetPosition({400, 300, 0});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  Box("inside", {400, 300}, {100, 100}, panel);
  (void)back;

  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({400, 300})).front(), "inside:Untagged");
  // The setting acts on graphics below the group: the box inside drops out of the hits, and the
  // tap that follows goes to what lies behind.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({400, 300})), (Calls{"back:Untagged"}));

  ui.Tap({400, 300});
  EXPECT_EQ(Take(), (Calls{"back enter", "back down", "back up", "back click", "back exit"}));

  // A mask lets the pointer reach its children only inside it.
  group->SetBlocksRaycasts(true);
  RectTransform* clip = UiBuilder::CreateRect("clip", ui.root, {60, 60});
  clip->SetPosition({200, 200, 0});
  clip->gameObject()->AddComponent<RectMask2D>();
  Box("clipped", {200, 200}, {200, 200}, clip);
  EXPECT_EQ(Names(ui.eventSystem->RaycastAll({200, 200})), (Calls{"clipped:Untagged"}));
  // The point (120, 120) lies in the child, which spans 100 to 300, but outside the clip, which
  // spans 170 to 230.
  EXPECT_TRUE(ui.eventSystem->RaycastAll({120, 120}).empty());
}

TEST_F(EventSystemTest, ClickNeedsThePressAndReleaseOnTheSameObject) {
  Box("a", {200, 300}, {100, 100});
  Box("b", {600, 300}, {100, 100});
  ui.Tap({200, 300});
  EXPECT_EQ(Take(), (Calls{"a enter", "a down", "a up", "a click", "a exit"}));

  // Pressed on a, released on b: a gets its up, nobody a click (a is dragged along).
  ui.Down(0, {200, 300});
  ui.Frame();
  // One frame with a move of 400 pixels does several things in order: exit and enter as the object
  // under the pointer changes, then begin and the first drag. The drag stays with a, where the
  // press began, though b is under the pointer.
  ui.Move(0, {600, 300});
  ui.Frame();
  ui.Up(0);
  ui.Frame();
  EXPECT_EQ(Take(), (Calls{"a enter", "a down", "a exit", "b enter", "a begin", "a drag", "a up", "a end", "b exit"}));

  // Moving out and back in before letting go still clicks: dragging the pressed object itself
  // does not end the press.
  ui.Down(0, {200, 300});
  ui.Frame();
  // The point lies in the gap between a, which ends at 250, and b, which starts at 550, so there
  // is an exit without an enter.
  ui.Move(0, {400, 300});
  ui.Frame();
  ui.Move(0, {210, 300});
  ui.Frame();
  ui.Up(0);
  ui.Frame();
  EXPECT_EQ(Take(), (Calls{"a enter", "a down", "a exit", "a begin", "a drag", "a enter", "a drag", "a up", "a click",
                           "a end", "a exit"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableButPressAndReleaseStillArrive) {
  Button* button = UiBuilder::CreateButton("button", ui.root, "Go", {200, 80});
  button->gameObject()->AddComponent<Probe>(&log);
  int clicks = 0;
  button->onClick().Subscribe([&] { ++clicks; });
  Vector2 centre{400, 300};

  ui.Tap(centre);
  EXPECT_EQ(clicks, 1);
  Take();

  button->SetInteractable(false);
  ui.Tap(centre);
  EXPECT_EQ(clicks, 1);
  // The event system still sends the click, as the probe shows; it is the button that ignores it.
  EXPECT_EQ(Take(), (Calls{"button enter", "button down", "button up", "button click", "button exit"}));

  button->SetInteractable(true);
  auto* group = UiBuilder::CreateRect("group", ui.root, {800, 600})->gameObject()->AddComponent<CanvasGroup>();
  // With false the button keeps its local placement. The group is centred on the root too, so the
  // button stays under the tap.
  button->transform()->SetParent(group->transform(), false);
  // The button's own flag is on again here, so a missing click is the group's doing.
  group->SetInteractable(false);
  ui.Tap(centre);
  EXPECT_EQ(clicks, 1);
  group->SetInteractable(true);
  ui.Tap(centre);
  EXPECT_EQ(clicks, 2);

  // Released off the button: no click.
  ui.Down(0, centre);
  ui.Frame();
  ui.Move(0, {10, 10});
  ui.Frame();
  ui.Up(0);
  ui.Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DragStartsPastAThresholdThatFollowsTheScreenDpi) {
  Box("handle", {400, 300}, {200, 200});
  EXPECT_EQ(ui.eventSystem->pixelDragThreshold(), 10);
  Screen::SetDpi(480);
  EXPECT_EQ(ui.eventSystem->pixelDragThreshold(), 30);

  ui.Down(0, {400, 300});
  ui.Frame();
  ui.Move(0, {420, 300});  // 20 pixels: under the threshold at 480 dpi
  ui.Frame();
  EXPECT_EQ(Take(), (Calls{"handle enter", "handle down"}));
  // The distance counts from the press: this move is 20 pixels from the last point but 40 from the
  // press, past the limit of 30. Begin and the first drag come in the same frame.
  ui.Move(0, {440, 300});
  ui.Frame();
  ui.Move(0, {450, 300});
  ui.Frame();
  ui.Up(0);
  ui.Frame();
  // The drag began on the pressed object itself, so the release still clicks.
  EXPECT_EQ(Take(), (Calls{"handle begin", "handle drag", "handle drag", "handle up", "handle click", "handle end",
                         "handle exit"}));
}

TEST_F(EventSystemTest, ADragThatStartsOnAParentEndsTheChildsPress) {
  Graphic* list = Box("list", {400, 300}, {300, 300});
  Graphic* item = UiBuilder::CreatePanel("item", list->transform(), Color::white(), {100, 100});
  auto* probe = item->gameObject()->AddComponent<Probe>(&log);
  // Only the list drags: the item handles presses and clicks but not drags.
  struct PressOnly : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* log;
    explicit PressOnly(std::vector<std::string>* l) : log(l) {}
    void OnPointerDown(PointerEventData&) override { log->push_back("item down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("item up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("item click"); }
  };
  Object::Destroy(probe);
  ui.Frame();
  item->gameObject()->AddComponent<PressOnly>(&log);
  Take();

  ui.Down(0, {400, 300});
  ui.Frame();
  // The drag handler is found on the list, not on the pressed item, so the press is taken back:
  // the item gets its up between the list's begin and first drag, and the real release brings
  // neither another up nor a click.
  ui.Move(0, {400, 350});
  ui.Frame();
  ui.Up(0);
  ui.Frame();
  EXPECT_EQ(Take(), (Calls{"list enter", "item down", "list begin", "item up", "list drag", "list end", "list exit"}));
}

TEST_F(EventSystemTest, KnowsWhichPointersAreOverTheUi) {
  Box("box", {100, 100}, {100, 100});
  EXPECT_TRUE(ui.eventSystem->IsScreenPointOverGameObject({100, 100}));
  EXPECT_FALSE(ui.eventSystem->IsScreenPointOverGameObject({500, 500}));
  ui.Down(3, {100, 100});
  ui.Down(4, {500, 500});
  ui.Frame();
  EXPECT_TRUE(ui.eventSystem->IsPointerOverGameObject(3));
  EXPECT_FALSE(ui.eventSystem->IsPointerOverGameObject(4));
  // Without an id the question covers the pointers together: true while pointer 3 is on the box,
  // false once just pointer 4, off the UI, is left.
  EXPECT_TRUE(ui.eventSystem->IsPointerOverGameObject());
  ui.Up(3);
  ui.Frame();
  EXPECT_FALSE(ui.eventSystem->IsPointerOverGameObject(3));
  EXPECT_FALSE(ui.eventSystem->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectStopsItsEvents) {
  Graphic* box = Box("box", {400, 300}, {100, 100});
  struct Destroyer : Behaviour, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { Object::Destroy(gameObject()); }
  };
  // The probe from Box and this component both handle the press, so the down is logged; with the
  // object destroyed, up, click and exit have no one to go to.
  box->gameObject()->AddComponent<Destroyer>();
  ui.Tap({400, 300});
  EXPECT_EQ(Take(), (Calls{"box enter", "box down"}));
}

namespace {
// Logs its start next to its presses, so the log shows which came first.
class StartingProbe : public Behaviour, public IPointerDownHandler {
 public:
  explicit StartingProbe(std::vector<std::string>* log) : log_(log) {}
  void Start() override { log_->push_back("start"); }
  void OnPointerDown(PointerEventData&) override { log_->push_back("down"); }

 private:
  std::vector<std::string>* log_;
};
}  // namespace

TEST_F(EventSystemTest, APointerEventWaitsForTheHandlersStart) {
  Graphic* box = UiBuilder::CreatePanel("fresh", ui.root, Color::white(), {100, 100});
  box->rectTransform()->SetPosition({400, 300, 0});
  box->gameObject()->AddComponent<StartingProbe>(&log);
  ui.Down(0, {400, 300});  // seen in the same frame as the box's start
  // One frame holds both: the press was made before the object had run a frame, and the event is
  // delivered after Start within that same frame.
  ui.Frame();
  EXPECT_EQ(Take(), (Calls{"start", "down"}));
}
