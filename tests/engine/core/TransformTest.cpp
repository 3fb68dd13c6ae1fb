/*
 * Checks the transform hierarchy and what is built on it: world poses composed through parents,
 * reparenting, activity passed down the tree, copying of live objects and templates, and searches.
 * Each test builds a small tree in its own test context, changes it and compares positions within
 * a tolerance. The copy tests rely on a hook that lets a component redirect its references into
 * the copied tree. The last test guards the stored inverse, which has to be used before a change
 * for staleness to show.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

// Compares with a tolerance, since rotation and scale bring rounding errors that exact equality
// would reject.
static void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesThroughParents) {
  GameTestContext ctx;
  Transform* parent = ctx.Create("p")->transform();
  Transform* child = ctx.Create("c", parent)->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  child->SetLocalPosition({0, 0, 1});
  // The local offset (0, 0, 1) is scaled by 2, turned to (2, 0, 0) and then moved by the parent's
  // x of 10, which gives 12.
  ExpectNear(child->position(), {12, 0, 0});  // +z turned 90 degrees about y is +x
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
  ExpectNear(child->lossyScale(), {2, 2, 2});
}

TEST(Transform, SetParentKeepsWorldOrLocalPose) {
  GameTestContext ctx;
  Transform* a = ctx.Create("a")->transform();
  Transform* b = ctx.Create("b")->transform();
  Transform* c = ctx.Create("c")->transform();
  a->SetPosition({5, 0, 0});
  b->SetPosition({1, 2, 3});
  c->SetPosition({1, 2, 3});
  b->SetParent(a, true);
  ExpectNear(b->position(), {1, 2, 3});
  // Keeping the world pose means the local one is worked out anew: (1, 2, 3) - (5, 0, 0) = (-4, 2,
  // 3).
  ExpectNear(b->localPosition(), {-4, 2, 3});
  c->SetParent(a, false);
  // Keeping the local pose (1, 2, 3) moves the object in the world by the parent's offset: x is
  // now 1 + 5 = 6.
  ExpectNear(c->position(), {6, 2, 3});
  EXPECT_EQ(a->childCount(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(a->GetChild(0), c);
  EXPECT_EQ(a->Find("b"), b);
  b->SetParent(c);  // a cycle would come from c under b: refused below
  c->SetParent(b);
  // The refused call leaves the old parent in place instead of detaching the object.
  EXPECT_EQ(c->parent(), a);
}

TEST(Transform, ParentingUnderAnInactiveObjectDeactivates) {
  GameTestContext ctx;
  GameObject* off = ctx.Create("off");
  off->SetActive(false);
  GameObject* child = ctx.Create("child");
  EXPECT_TRUE(child->activeInHierarchy());
  child->transform()->SetParent(off->transform());
  EXPECT_FALSE(child->activeInHierarchy());
  // The object's own flag is untouched; only the state that also depends on its parents turned
  // false.
  EXPECT_TRUE(child->activeSelf());
}

namespace {
struct Holder : Behaviour {
  int value = 0;
  Ref<GameObject> inner;
  Ref<GameObject> outer;
  // Only inner is remapped. The outer reference stays as the field copy left it, so it still leads
  // to the object outside the tree.
  void OnCloned(const CloneMap& map) override { inner = map.Remap(inner.get()); }
};
}  // namespace

TEST(Transform, CopyingAnObjectCopiesFieldsAndRemapsInnerReferences) {
  GameTestContext ctx;
  GameObject* outside = ctx.Create("outside");
  GameObject* original = ctx.Create("original");
  GameObject* child = ctx.Create("child", original->transform());
  child->transform()->SetLocalPosition({0, 1, 0});
  auto* h = original->AddComponent<Holder>();
  h->value = 7;
  h->inner = child;
  h->outer = outside;
  GameObject* copy = Object::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "original(Clone)");
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(hc->value, 7);
  // The field copy alone would leave inner on the original's child; the remap moves it to the
  // copy's own child.
  EXPECT_EQ(hc->inner.get(), copy->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(hc->outer.get(), outside);
  ExpectNear(copy->transform()->GetChild(0)->localPosition(), {0, 1, 0});
}

TEST(Transform, TemplateCopiesGoUnderTheParent) {
  GameTestContext ctx;
  Transform* parent = ctx.Create("parent")->transform();
  parent->SetPosition({0, 0, 10});
  Prefab prefab("Box", [](GameObject& root) {
    root.transform()->SetLocalPosition({1, 0, 0});
    GameObject::Create("Lid", root.transform());
  });
  GameObject* a = Object::Instantiate(prefab, parent);
  EXPECT_EQ(a->name(), "Box(Clone)");
  // The position set by the builder is local, so under the parent it adds up: (1, 0, 0) + (0, 0,
  // 10).
  ExpectNear(a->transform()->position(), {1, 0, 10});
  EXPECT_NE(a->transform()->Find("Lid"), nullptr);
  GameObject* b = Object::Instantiate(prefab, Vector3(0, 5, 0), Quaternion::identity());
  // A position given to Instantiate replaces the builder's own: x is 0, not 1.
  ExpectNear(b->transform()->position(), {0, 5, 0});
}

TEST(Transform, FindAndGetComponentsRespectActivity) {
  GameTestContext ctx;
  GameObject* root = ctx.Create("root");
  GameObject* hidden = ctx.Create("hidden", root->transform());
  hidden->AddComponent<Holder>();
  hidden->SetTag("Player");
  hidden->SetActive(false);
  // These searches skip components on inactive objects unless true is passed. The tag search finds
  // the object only once it is active again.
  EXPECT_EQ(root->GetComponentInChildren<Holder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Holder>(true), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<Holder>(), nullptr);
  EXPECT_NE(Object::FindObjectOfType<Holder>(true), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("Player"), hidden);
  // The search upwards starts at the object itself, so it returns its own Transform and not the
  // root's.
  EXPECT_EQ(hidden->GetComponentInParent<Transform>(), hidden->transform());
}

// The inverse is kept between changes: each change of the object or of a parent, asked after
// the inverse was last used, must be seen by it.
TEST(Transform, TheInverseFollowsEveryChangeOfThePoseAndOfItsParents) {
  GameTestContext ctx;
  Transform* grand = ctx.Create("g")->transform();
  Transform* parent = ctx.Create("p", grand)->transform();
  Transform* other = ctx.Create("o")->transform();
  Transform* child = ctx.Create("c", parent)->transform();
  child->SetLocalPosition({1, 2, 3});
  // The changes build on each other, so their order matters: scaling "other" affects the child
  // only after the child has been moved under it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"own position", [&] { child->SetLocalPosition({-2, 0.5f, 4}); }},
      {"own rotation", [&] { child->SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
      {"own scale", [&] { child->SetLocalScale({2, 3, 0.5f}); }},
      {"parent's position", [&] { parent->SetPosition({5, -1, 2}); }},
      {"grandparent's rotation", [&] { grand->SetRotation(Quaternion::Euler(0, 90, 0)); }},
      {"new parent", [&] { child->SetParent(other, true); }},
      {"new parent's scale", [&] { other->SetLocalScale({4, 4, 4}); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Uses the inverse before the change so that a stored one exists; without this line a stale
    // inverse could go unnoticed by the checks below.
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -1, 2})), {0.5f, -1, 2});
    change();
    Vector3 local{0.25f, 3, -1};
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(local)), local);
    // An object's position is its own local origin, whatever rotation and scale are in force.
    ExpectNear(child->InverseTransformPoint(child->position()), Vector3::zero());
  }
}
