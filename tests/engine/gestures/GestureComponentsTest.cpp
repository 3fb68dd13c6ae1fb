/*
 * Plays synthetic touches and checks what the gesture components make of them: moved, scaled or
 * turned transforms, and selected or deselected objects. Touches come either from an InputScript,
 * which plays a whole gesture over time, or from InputFeed calls, which set single fingers by
 * hand. Neither has an effect until the context runs frames, so each check follows a Frame, Frames
 * or Seconds call. The selection tests swap the world search for a list of screen rectangles, so
 * they need neither colliders nor a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gestures/AxisConstraint.h"
#include "engine/gestures/DragTranslate.h"
#include "engine/gestures/Gestures.h"
#include "engine/gestures/PinchScale.h"
#include "engine/gestures/SelectByFinger.h"
#include "engine/gestures/FingerSelectable.h"
#include "engine/gestures/TwistRotate.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/math/Rect.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

class GestureComponentsTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
};

TEST_F(GestureComponentsTest, DragTranslateFollowsTheFingerWithinItsConstraints) {
  GameObject* card = ctx.Create("Card");
  card->transform()->SetPosition({5, 5, 2});
  auto* drag = card->AddComponent<DragTranslate>();
  // There is no camera, so a pixel counts as one world unit: the drag of (60, 40) takes (5, 5) to
  // (65, 45), and z stays 2. The half second that follows outlasts the 0.1 s script, so the whole
  // drag has been played.
  InputScript().Drag({100, 100}, {160, 140}, 0.1f).Play();
  ctx.Seconds(0.5f);
  ExpectNear(card->transform()->position(), {65, 45, 2});

  // x within [-10, 30] of a reference at x 10; y pinned to the reference's height.
  GameObject* reference = ctx.Create("Reference");
  reference->transform()->SetPosition({10, 50, 0});
  card->transform()->SetPosition({0, 50, 2});
  auto* box = card->AddComponent<AxisConstraint>();
  box->constrainX = box->constrainY = true;
  box->min = {-10, 0, 0};
  box->max = {30, 0, 0};
  box->relativeTo = reference->transform();
  // The drag alone would lead to (100, 110). The limits are offsets from the reference, so x stops
  // at 10 + 30 = 40 and y is held at 50 + 0. The z limits are not switched on, so z keeps its 2.
  InputScript().Drag({100, 100}, {200, 160}, 0.1f).Play();
  ctx.Seconds(0.5f);
  ExpectNear(card->transform()->position(), {40, 50, 2});

  // Bound to a selectable: it stays until that is selected.
  auto* selectable = card->AddComponent<FingerSelectable>();
  drag->use.requiredSelectable = selectable;
  InputScript().Drag({100, 100}, {50, 100}, 0.1f).Play();
  ctx.Seconds(0.5f);
  ExpectNear(card->transform()->position(), {40, 50, 2});
  selectable->Select();
  // The same drag now counts: 40 - 50 gives -10, which the constraint raises to its lower edge, 10
  // - 10 = 0.
  InputScript().Drag({100, 100}, {50, 100}, 0.1f).Play();
  ctx.Seconds(0.5f);
  ExpectNear(card->transform()->position(), {0, 50, 2});
}

TEST_F(GestureComponentsTest, ACopiedObjectDragsByItsOwnSelectableAndReference) {
  GameObject* card = ctx.Create("Card");
  // The rail is a child of the card, so it is copied along with it. References that point inside
  // the copied hierarchy must lead to the copy's own parts, not back to the original's.
  GameObject* rail = ctx.Create("Rail", card->transform());
  auto* drag = card->AddComponent<DragTranslate>();
  drag->use.requiredSelectable = card->AddComponent<FingerSelectable>();
  auto* box = card->AddComponent<AxisConstraint>();
  box->constrainY = true;
  box->relativeTo = rail->transform();

  GameObject* copy = Object::Instantiate(card);
  auto* copiedDrag = copy->GetComponent<DragTranslate>();
  EXPECT_EQ(copiedDrag->use.requiredSelectable.get(), copy->GetComponent<FingerSelectable>());
  EXPECT_EQ(copy->GetComponent<AxisConstraint>()->relativeTo.get(), copy->transform()->GetChild(0));
}

TEST_F(GestureComponentsTest, DragStartedOverUiDoesNotMoveTheWorld) {
  Gestures::SetOverUiTest([](Vector2 p) { return p.x < 50; });
  GameObject* box = ctx.Create("Box");
  box->AddComponent<DragTranslate>();
  // Begins over the UI (x below 50) and ends far outside it. Where the finger went down decides,
  // so the box must not move even after the finger has left the UI.
  InputScript().Drag({10, 10}, {200, 10}, 0.1f).Play();
  ctx.Seconds(0.5f);
  ExpectNear(box->transform()->position(), {0, 0, 0});
}

TEST_F(GestureComponentsTest, PinchScaleAndTwistRotateFollowTwoFingers) {
  GameObject* photo = ctx.Create("Photo");
  auto* pinch = photo->AddComponent<PinchScale>();
  photo->AddComponent<TwistRotate>();
  // Frame-by-frame ratios multiply up to the whole spread.
  InputScript().Pinch({300, 300}, 100, 250, 0.2f).Play();
  ctx.Seconds(0.5f);
  // The spread grows from 100 to 250, a factor of 2.5.
  ExpectNear(photo->transform()->localScale(), {2.5f, 2.5f, 2.5f});

  pinch->clamp = true;
  // The next pinch doubles the spread, which would take 2.5 to 5, so the clamp has to hold it at
  // 3.
  pinch->maxScale = 3.0f;
  InputScript().Pinch({300, 300}, 100, 200, 0.2f).Play();
  ctx.Seconds(0.5f);
  ExpectNear(photo->transform()->localScale(), {3, 3, 3});

  // A quarter turn counter-clockwise on the screen turns x towards y.
  InputFeed::FingerDown(0, {200, 300});
  InputFeed::FingerDown(1, {400, 300});
  // Gives both fingers a frame at their starting points, so the first step below is measured from
  // there.
  ctx.Frame();
  // Ten steps of 9 degrees make the quarter turn, one step per frame.
  for (int i = 1; i <= 10; ++i) {
    const float a = Mathf::Deg2Rad * 9.0f * static_cast<float>(i);
    // The fingers stay opposite each other, 100 pixels from the centre. Both move before the frame
    // runs, so it sees an unchanged gap of 200 and a pinch ratio of 1.
    InputFeed::FingerMove(0, Vector2(300, 300) - Vector2(std::cos(a), std::sin(a)) * 100.0f);
    InputFeed::FingerMove(1, Vector2(300, 300) + Vector2(std::cos(a), std::sin(a)) * 100.0f);
    ctx.Frame();
  }
  ExpectNear(photo->transform()->rotation() * Vector3::right(), {0, 1, 0});
  ExpectNear(photo->transform()->localScale(), {3, 3, 3});  // a turn is no pinch
}

// Objects stand on screen rectangles; the picker returns the first one under the point.
class PickedWorld : public GestureComponentsTest {
 protected:
  PickedWorld() {
    // Answers for World3D only, which is the space the selector searches unless told otherwise.
    // The rectangles are in screen pixels, so the camera argument is not needed. The list is read
    // at the time of each pick, so objects placed later are found too.
    Gestures::SetPicker(PickSpace::World3D, [this](Vector2 p, LayerMask mask, const Camera*) -> GameObject* {
      for (auto& [object, rect] : placed) {
        if (rect.Contains(p) && mask.Contains(object->layer())) return object;
      }
      return nullptr;
    });
    selector = ctx.Create("Selector")->AddComponent<SelectByFinger>();
  }
  FingerSelectable* Place(const char* name, Rect rect) {
    GameObject* root = ctx.Create(name);
    GameObject* part = ctx.Create(std::string(name) + " part", root->transform());
    placed.push_back({part, rect});  // the hit lands on a child of the selectable
    return root->AddComponent<FingerSelectable>();
  }
  // Pressing and lifting get separate frames, so the press is seen before the finger goes. The
  // second frame after the lift lets the finger leave, so that the next touch is a new one.
  void Touch(Vector2 p) {
    InputFeed::FingerDown(0, p);
    ctx.Frame();
    InputFeed::FingerUp(0);
    ctx.Frames(2);
  }
  std::vector<std::pair<GameObject*, Rect>> placed;
  SelectByFinger* selector = nullptr;
};

TEST_F(PickedWorld, SelectByFingerSelectsWhatIsUnderTheFingerOnly) {
  FingerSelectable* a = Place("A", {0, 0, 100, 100});
  FingerSelectable* b = Place("B", {200, 0, 100, 100});
  std::vector<std::string> seen;
  a->OnSelected.Subscribe([&](FingerSelectable*) { seen.push_back("A+"); });
  a->OnDeselected.Subscribe([&](FingerSelectable*) { seen.push_back("A-"); });
  b->OnSelected.Subscribe([&](FingerSelectable*) { seen.push_back("B+"); });

  Touch({50, 50});
  EXPECT_TRUE(a->isSelected());
  // Selecting B drops A first, which is why "A-" comes before "B+" in the record.
  Touch({250, 50});
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  EXPECT_EQ(seen, (std::vector<std::string>{"A+", "A-", "B+"}));

  selector->deselectWithNothing = false;
  // x 150 lies in the gap between A, which ends at 100, and B, which starts at 200.
  Touch({150, 50});
  EXPECT_TRUE(b->isSelected());
  selector->deselectWithNothing = true;
  Touch({150, 50});
  EXPECT_TRUE(FingerSelectable::AllSelected().empty());

  a->SetEnabled(false);  // switched off: not selectable
  Touch({50, 50});
  EXPECT_FALSE(a->isSelected());

  selector->layerMask = LayerMask(1 << 3);  // B's part is on layer 0
  Touch({250, 50});
  EXPECT_FALSE(b->isSelected());
}

TEST_F(PickedWorld, TheSelectingFingerIsKeptUntilItLifts) {
  FingerSelectable* a = Place("A", {0, 0, 100, 100});
  // Ties the selection to the finger that made it: lifting that one ends it, lifting another does
  // not.
  a->deselectOnUp = true;
  Gestures::SetOverUiTest([](Vector2 p) { return p.y > 90; });
  InputFeed::FingerDown(4, {50, 95});  // over the UI: the world search skips it
  ctx.Frame();
  EXPECT_FALSE(a->isSelected());
  InputFeed::FingerDown(5, {50, 50});
  ctx.Frame();
  ASSERT_TRUE(a->isSelected());
  ASSERT_NE(a->selectingFinger(), nullptr);
  EXPECT_EQ(a->selectingFinger()->index(), 5);
  InputFeed::FingerUp(4);
  ctx.Frame();
  EXPECT_TRUE(a->isSelected());  // another finger lifting changes nothing
  InputFeed::FingerUp(5);
  ctx.Frame();
  EXPECT_FALSE(a->isSelected());
  EXPECT_EQ(a->selectingFinger(), nullptr);
}

TEST_F(PickedWorld, SelectOnTapWaitsForTheTap) {
  FingerSelectable* a = Place("A", {0, 0, 100, 100});
  // The trigger is changed while the selector is off, so it is switched on with the new one
  // already in place.
  selector->SetEnabled(false);
  selector->selectOn = SelectByFinger::SelectOn::FingerTap;
  selector->SetEnabled(true);
  InputFeed::FingerDown(0, {50, 50});
  ctx.Frame();
  EXPECT_FALSE(a->isSelected());
  InputFeed::FingerUp(0);
  ctx.Frame();
  EXPECT_TRUE(a->isSelected());
  EXPECT_EQ(a->selectingFinger()->index(), 0);  // lifting this frame
  // The finger is gone one frame after its lift, but the selection itself stays, since
  // deselectOnUp is not set here.
  ctx.Frame();
  EXPECT_EQ(a->selectingFinger(), nullptr);
}

}  // namespace
