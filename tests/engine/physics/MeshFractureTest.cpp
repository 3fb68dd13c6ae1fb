/*
 * Breaks a cube into prepared pieces and checks the swap, the flight of the pieces, the scale
 * preview and the way back. The fixture builds a whole object with collider and renderer, and
 * three inactive children that carry the meshes. Fracturing turns the whole off and the children
 * on, giving them bodies and colliders; restoring undoes this so that it can be repeated.
 */
#include <gtest/gtest.h>

#include "engine/physics/MeshFracture.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::PhysicsTest;

namespace {

// A whole cube with its collider and three inactive slabs cut from it.
class MeshFractureTest : public PhysicsTest {
 protected:
  GameObject* cube = Box("cube", {0, 2, 0}, {3, 1, 1});
  MeshFracture* fracture = cube->AddComponent<MeshFracture>();
  std::vector<GameObject*> pieces;

  // Sets three unit cubes side by side at local x = -1, 0 and 1, filling the whole's width of 3.
  MeshFractureTest() {
    for (int i = 0; i < 3; ++i) {
      GameObject* p = ctx.Create("piece" + std::to_string(i));
      p->transform()->SetParent(cube->transform());
      p->transform()->SetLocalPosition({static_cast<float>(i - 1), 0, 0});
      // The mesh is needed because the collider added on fracturing takes its size from it.
      p->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
      p->SetActive(false);
      pieces.push_back(p);
    }
    cube->AddComponent<MeshRenderer>();
  }
};

TEST_F(MeshFractureTest, SwapsToFallingPieces) {
  fracture->explosionForce = 5.0f;
  fracture->explosionRadius = 3.0f;
  fracture->pieceScale = 0.9f;
  fracture->Fracture();
  EXPECT_TRUE(fracture->isFractured());
  EXPECT_FALSE(cube->GetComponent<Collider>()->enabled());
  EXPECT_FALSE(cube->GetComponent<MeshRenderer>()->enabled());
  ASSERT_EQ(fracture->fragments().size(), 3u);
  for (GameObject* p : pieces) {
    EXPECT_TRUE(p->activeSelf());
    ASSERT_NE(p->GetComponent<Rigidbody>(), nullptr);
    ASSERT_NE(p->GetComponent<BoxCollider>(), nullptr);
    // The collider keeps the mesh's full size; the shrinking to 0.9 comes from the transform
    // checked next.
    EXPECT_EQ(p->GetComponent<BoxCollider>()->size(), Vector3::one()) << "a box around the piece's mesh";
    EXPECT_EQ(p->transform()->localScale(), Vector3(0.9f, 0.9f, 0.9f));
  }
  RaycastHit hit;
  // Cast before any step, while the pieces are still in place. The shrunken top lies at 2.45,
  // giving a distance of 2.55; the whole cube would have given 2.5.
  ASSERT_TRUE(Physics::Raycast({-1, 5, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider->gameObject(), pieces[0]) << "the pieces stand in for the whole";
  EXPECT_NEAR(hit.distance, 3.0f - 0.45f, 1e-3f);
  Steps(25);
  EXPECT_LT(pieces[0]->transform()->position().x, -1.1f) << "pushed away from the centre";
  EXPECT_GT(pieces[2]->transform()->position().x, 1.1f);
  // The pieces start at y = 2, so being above 2.5 after half a second means upward speed, not just
  // slow falling.
  EXPECT_GT(pieces[1]->transform()->position().y, 2.5f) << "the middle piece is thrown up";
  Steps(75);
  for (GameObject* p : pieces) EXPECT_LT(p->transform()->position().y, 0.0f) << "and they all fall";
}

TEST_F(MeshFractureTest, PreviewShrinksThePiecesInPlace) {
  // The value is the amount taken away: 0.1 leaves a scale of 0.9.
  fracture->SetPreviewScale(0.1f);
  fracture->SetScalePreview(true);
  for (GameObject* p : pieces) {
    EXPECT_TRUE(p->activeSelf());
    EXPECT_EQ(p->transform()->localScale(), Vector3(0.9f, 0.9f, 0.9f));
  }
  fracture->SetScalePreview(false);
  for (GameObject* p : pieces) {
    EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(p->transform()->localScale(), Vector3::one());
  }
}

TEST_F(MeshFractureTest, RestoreMakesItWholeAgain) {
  fracture->Fracture();
  Steps(10);
  fracture->Restore();
  Steps(1);
  EXPECT_FALSE(fracture->isFractured());
  EXPECT_TRUE(cube->GetComponent<Collider>()->enabled());
  EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->enabled());
  for (GameObject* p : pieces) {
    EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(p->GetComponent<Rigidbody>(), nullptr);
    // After ten steps of movement, a local height of exactly 0 shows that the starting pose was
    // put back.
    EXPECT_EQ(p->transform()->localPosition().y, 0.0f);
  }
  // A second fracture must work like the first and give the pieces bodies again.
  fracture->Fracture();
  EXPECT_NE(pieces[1]->GetComponent<Rigidbody>(), nullptr);
}

}  // namespace
