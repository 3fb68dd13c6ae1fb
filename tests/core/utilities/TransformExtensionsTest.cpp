/*
 * Exercises helpers for transforms, scene objects, canvases, renderer bounds and animator
 * parameters against a live engine context. The tests build small hierarchies whose parents are
 * moved, turned or scaled, so that world and local values differ and a mix-up between them shows.
 * Scene tests register a builder under a name and then load it, which is how objects come to
 * belong to a built scene or get dropped on a change. Several cases also pin down what happens
 * when children, renderers, a canvas or a controller are absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utilities/AnimatorExtensions.h"
#include "core/utilities/FastlaneRepositioner.h"
#include "core/utilities/IRepositionable.h"
#include "core/utilities/KeepAcrossScenes.h"
#include "core/utilities/SceneObjectExtensions.h"
#include "core/utilities/TransformExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Transform;
using engine::Vector3;
using RuzaduVaved::SceneObjectExtensions;
using RuzaduVaved::TransformExtensions;

// Carries an int and a string so that the copy test covers both a plain value and one that owns
// memory.
class Marker : public engine::Behaviour {
 public:
  int value = 0;
  std::string label;
};

class Repositioned : public engine::Behaviour, public RuzaduVaved::Utilities::IRepositionable {
 public:
  void Reposition() override { ++count; }
  int count = 0;
};

class TransformExtensionsTest : public ::testing::Test {
 protected:
  duz::test::GameTestContext ctx;
};

TEST_F(TransformExtensionsTest, SetsWorldComponents) {
  Transform* parent = ctx.Create("parent")->transform();
  // The offset separates world from local: world x = 1 must become local x = 1 - 10 = -9.
  parent->SetPosition({10, 0, 0});
  Transform* t = ctx.Create("t", parent)->transform();
  TransformExtensions::SetXY(t, {1, 2});
  TransformExtensions::SetZ(t, 3);
  EXPECT_EQ(t->position(), Vector3(1, 2, 3));
  EXPECT_EQ(t->localPosition(), Vector3(-9, 2, 3));
  // The second component goes to z, not y, so y keeps its 2 and z becomes 6.
  TransformExtensions::SetXZ(t, {5, 6});
  EXPECT_EQ(t->position(), Vector3(5, 2, 6));
  TransformExtensions::AddToPosition(t, {1, 1, 1});
  EXPECT_EQ(t->position(), Vector3(6, 3, 7));

  t->SetLocalScale({2, 2, 2});
  t->SetLocalEulerAngles({0, 90, 0});
  // The reset mixes spaces: position becomes zero in the world, although the parent stands at x =
  // 10, while scale and rotation are reset locally.
  TransformExtensions::ResetTransformation(t);
  EXPECT_EQ(t->position(), Vector3::zero());
  EXPECT_EQ(t->localScale(), Vector3::one());
  EXPECT_EQ(t->localRotation(), engine::Quaternion::identity());
}

TEST_F(TransformExtensionsTest, CenterOnChildrenKeepsTheChildrenWhereTheyAre) {
  Transform* parent = ctx.Create("parent")->transform();
  Transform* a = ctx.Create("a", parent)->transform();
  Transform* b = ctx.Create("b", parent)->transform();
  a->SetPosition({2, 0, 0});
  b->SetPosition({4, 2, 0});
  // The parent moves to the mean of its children, ((2 + 4) / 2, (0 + 2) / 2) = (3, 1). Moving a
  // parent carries its children along, so their world positions have to be restored afterwards.
  TransformExtensions::CenterOnChildren(parent);
  EXPECT_EQ(parent->position(), Vector3(3, 1, 0));
  EXPECT_EQ(a->position(), Vector3(2, 0, 0));
  EXPECT_EQ(b->position(), Vector3(4, 2, 0));
  EXPECT_EQ(TransformExtensions::GetChildren(parent), (std::vector<Transform*>{a, b}));

  // Without children there is no mean to move to.
  Transform* lonely = ctx.Create("lonely")->transform();
  lonely->SetPosition({1, 1, 1});
  TransformExtensions::CenterOnChildren(lonely);
  EXPECT_EQ(lonely->position(), Vector3(1, 1, 1));
}

TEST_F(TransformExtensionsTest, NamesLayersAndProximity) {
  Transform* root = ctx.Create("Root")->transform();
  Transform* child = ctx.Create("Child", root)->transform();
  Transform* leaf = ctx.Create("Leaf", child)->transform();
  EXPECT_EQ(TransformExtensions::GetLongName(leaf), "/Root/Child/Leaf");
  EXPECT_EQ(TransformExtensions::GetLongName(nullptr), "");

  // The layer has to reach the grandchild as well, not just the direct child.
  TransformExtensions::SetLayer(root, 5);
  EXPECT_EQ(leaf->gameObject()->layer(), 5);
  EXPECT_EQ(child->gameObject()->layer(), 5);

  auto* near = ctx.Create("near")->AddComponent<Marker>();
  auto* far = ctx.Create("far")->AddComponent<Marker>();
  near->transform()->SetPosition({0, 2, 0});
  far->transform()->SetPosition({0, 2.1f, 0});
  // The limit is inclusive: the marker at distance 2 from the root counts, the one at 2.1 does
  // not.
  EXPECT_EQ(TransformExtensions::GetObjectsWithinProximity<Marker>(root, 2.0f), std::vector<Marker*>{near});
}

TEST_F(TransformExtensionsTest, ComponentHelpers) {
  engine::GameObject* source = ctx.Create("source");
  auto* marker = source->AddComponent<Marker>();
  marker->value = 7;
  marker->label = "seven";
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(source), marker);

  engine::GameObject* destination = ctx.Create("destination");
  // The copy is a new component on the destination; the source keeps its own. GetOrAddComponent
  // then finds this copy instead of adding a second one.
  Marker* copy = SceneObjectExtensions::CopyComponent(destination, *marker);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject(), destination);
  EXPECT_EQ(copy->value, 7);
  EXPECT_EQ(copy->label, "seven");
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(destination), copy);
}

TEST_F(TransformExtensionsTest, TemplatesAreObjectsOutsideTheBuiltScenes) {
  engine::SceneManager::Register("Tests/Built", [] { engine::GameObject::Create("in scene"); });
  ctx.LoadScene("Tests/Built");
  EXPECT_FALSE(TransformExtensions::IsTemplate(engine::GameObject::Find("in scene")->transform()));
  engine::Scene loose = engine::SceneManager::CreateScene("Loose");
  // Objects are created in the active scene, so the switch has to come before the Create call
  // below.
  engine::SceneManager::SetActiveScene(loose);
  EXPECT_TRUE(SceneObjectExtensions::IsTemplate(ctx.Create("outside")));
}

TEST_F(TransformExtensionsTest, RepositionsActiveRepositionablesAndKeepsObjectsAcrossScenes) {
  auto* active = ctx.Create("active")->AddComponent<Repositioned>();
  engine::GameObject* hidden = ctx.Create("hidden");
  // Deactivated before the component is added, so the component is never active and the
  // repositioning pass must skip it.
  hidden->SetActive(false);
  auto* inactive = hidden->AddComponent<Repositioned>();
  RuzaduVaved::Utilities::FastlaneRepositioner::RepositionForSS();
  EXPECT_EQ(active->count, 1);
  EXPECT_EQ(inactive->count, 0);

  // Refs are taken before the load because they can be tested after their objects are gone; a raw
  // pointer would dangle.
  engine::Ref<Repositioned> left = active;
  engine::Ref<engine::GameObject> kept = ctx.Create("kept");
  kept->AddComponent<RuzaduVaved::Utilities::KeepAcrossScenes>();
  engine::SceneManager::Register("Tests/Next", [] {});
  ctx.LoadScene("Tests/Next");
  ctx.Frame();
  // Both objects were made in the same scene. The one carrying KeepAcrossScenes survives the load,
  // the other does not.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
}

TEST_F(TransformExtensionsTest, PosesAreWorldOrLocal) {
  Transform* parent = ctx.Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  Transform* t = ctx.Create("t", parent)->transform();
  t->SetLocalPosition({0, 0, 1});
  t->SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(TransformExtensions::LocalPose(t), engine::Pose({0, 0, 1}, engine::Quaternion::Euler(0, 90, 0)));
  // The parent's quarter turn about y carries the local offset (0, 0, 1) to (1, 0, 0), and adding
  // its position gives x = 11. The two turns of 90 degrees add up to 180.
  EXPECT_EQ(TransformExtensions::Pose(t), engine::Pose({11, 0, 0}, engine::Quaternion::Euler(0, 180, 0)));
}

TEST_F(TransformExtensionsTest, RootCanvasPositionIsInTheOutermostCanvasSpace) {
  engine::Canvas* root = engine::UiBuilder::CreateCanvas("Canvas");
  engine::RectTransform* inner = engine::UiBuilder::CreateRect("inner", root->transform(), {200, 200});
  // A nested canvas, so that stopping at the nearest one would give (10, 5) instead of the
  // position in the outermost canvas.
  inner->gameObject()->AddComponent<engine::Canvas>();
  inner->SetAnchoredPosition({100, 0});
  engine::RectTransform* item = engine::UiBuilder::CreateRect("item", inner, {10, 10});
  item->SetAnchoredPosition({10, 5});
  // Scaling the root shows that the result is in its own units: 100 + 10 = 110, not 220.
  root->transform()->SetLocalScale({2, 2, 2});
  EXPECT_EQ(TransformExtensions::GetRootCanvasPosition(item), Vector3(110, 5, 0));
  EXPECT_EQ(TransformExtensions::GetRootCanvasPosition(ctx.Create("no canvas")->transform()), Vector3::zero());
}

TEST_F(TransformExtensionsTest, BoundsEncloseTheRenderersAndScaleToFit) {
  engine::GameObject* root = engine::Primitives::CreateObject(engine::PrimitiveType::Cube);
  engine::GameObject* far = engine::Primitives::CreateObject(engine::PrimitiveType::Cube, root->transform());
  far->transform()->SetLocalPosition({4, 0, 0});
  engine::GameObject* hidden = engine::Primitives::CreateObject(engine::PrimitiveType::Cube, root->transform());
  hidden->transform()->SetLocalPosition({0, 6, 0});
  // Disabling the renderer removes the cube from the visible bounds, while GetBounds still counts
  // it and reaches y = 6 + 0.5.
  hidden->GetComponent<engine::MeshRenderer>()->SetEnabled(false);

  engine::Bounds visible = SceneObjectExtensions::GetVisibleBounds(root);
  EXPECT_EQ(visible.min(), Vector3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(visible.max(), Vector3(4.5f, 0.5f, 0.5f));
  EXPECT_EQ(SceneObjectExtensions::GetBounds(root).max(), Vector3(4.5f, 6.5f, 0.5f));
  // An object without renderers gives default bounds.
  EXPECT_EQ(SceneObjectExtensions::GetVisibleBounds(ctx.Create("bare")), engine::Bounds());

  // Width 5 into 10 doubles; height and depth 1 into 4 would quadruple: the smallest ratio wins.
  SceneObjectExtensions::ScaleToBounds(root, engine::Bounds(Vector3::zero(), {10, 4, 4}));
  // The result also shows that the disabled cube is left out of the fit: with it the height would
  // be 7, and 4 / 7 would have been the smallest ratio.
  EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
  // Without renderers there is no size to fit.
  engine::GameObject* bare = ctx.Create("bare");
  SceneObjectExtensions::ScaleToBounds(bare, engine::Bounds(Vector3::zero(), {10, 4, 4}));
  // The scale stays as it was, which avoids dividing by a size of zero.
  EXPECT_EQ(bare->transform()->localScale(), Vector3::one());
}

TEST_F(TransformExtensionsTest, AnimatorParametersByExactName) {
  engine::AnimatorController controller;
  controller.AddFloat("Speed").AddTrigger("Jump");
  controller.AddLayer("Base").AddState("Idle");
  auto* animator = ctx.Create("animated")->AddComponent<engine::Animator>();
  // Asked before the controller is assigned, since a missing controller must give false just as an
  // unknown name does.
  EXPECT_FALSE(RuzaduVaved::AnimatorExtensions::HasParameter(animator, "Speed")) << "no controller yet";
  animator->SetRuntimeAnimatorController(&controller);
  // Names must match in full: a change of case or a trailing space is enough to miss, and triggers
  // are found as well as floats.
  const struct {
    const char* name;
    bool has;
  } cases[] = {{"Speed", true}, {"Jump", true}, {"speed", false}, {"Speed ", false}, {"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(RuzaduVaved::AnimatorExtensions::HasParameter(animator, c.name), c.has) << c.name;
  EXPECT_FALSE(RuzaduVaved::AnimatorExtensions::HasParameter(nullptr, "Speed"));
}

}  // namespace
