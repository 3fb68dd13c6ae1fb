/*
 * Checks mesh data and the two ways a skinned renderer deforms it. Primitives are tested for size
 * and winding, and hand-made meshes for index validation. The renderer tests then set blend shape
 * weights or turn bones and read back the deformed vertices, which leave the source mesh as it
 * was. A version number tells whether the deformed result changed between two reads. Blend shape
 * offsets go in first and bone transforms act on the result.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

TEST(Mesh, PrimitivesHaveTheirSizeAndOutwardClockwiseFaces) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
      {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    auto mesh = Mesh::CreatePrimitive(c.type);
    SCOPED_TRACE(mesh->name());
    Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    auto tris = mesh->triangles();
    ASSERT_FALSE(tris.empty());
    ASSERT_EQ(tris.size() % 3, 0u);
    // Bad triangles are counted so that a broken shape gives one failure, not one for each
    // triangle.
    int wrong = 0;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
      const auto& v = mesh->vertices();
      const auto& n = mesh->normals();
      // The cross product of two edges must point the same way as the summed vertex normals. A
      // zero result also counts as wrong, which catches degenerate triangles.
      Vector3 face = Vector3::Cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]);
      if (Vector3::Dot(face, n[tris[t]] + n[tris[t + 1]] + n[tris[t + 2]]) <= 0.0f) ++wrong;
      // Closed shapes: the normals point away from the centre.
      if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
        // The triangle's mean position serves as the outward direction, which works because these
        // shapes are convex and centred on the origin.
        Vector3 centre = (v[tris[t]] + v[tris[t + 1]] + v[tris[t + 2]]) / 3.0f;
        if (Vector3::Dot(face, centre) <= 0.0f) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  // The quad faces a camera that looks along +z at it.
  auto quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
  EXPECT_EQ(quad->normals()[0], Vector3::back());
}

TEST(Mesh, TrianglesOutOfRangeAreRejected) {
  GameTestContext ctx;
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // Three refusals: index 3 when the vertices end at 2, a list that is not a multiple of three,
  // and a second argument of 1 where 0 is accepted for the same indices.
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}, 0));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}, 0));
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));
  EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
  EXPECT_TRUE(ctx.log().Has("out of the vertex range", true));
  mesh.RecalculateNormals();
  // The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1), so this order faces back.
  EXPECT_EQ(mesh.normals()[0], Vector3::back());
}

TEST(SkinnedMeshRenderer, BlendShapeWeightsDeformTheDrawnMesh) {
  GameTestContext ctx;
  auto mesh = std::make_shared<Mesh>("body");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 2, 1});
  // Each shape moves all three vertices alike, so any single vertex shows the blended offset.
  std::vector<Vector3> up(3, Vector3(0, 1, 0)), out(3, Vector3(1, 0, 0)), outMore(3, Vector3(3, 0, 0));
  ASSERT_TRUE(mesh->AddBlendShapeFrame("Chest", 100, up));
  ASSERT_TRUE(mesh->AddBlendShapeFrame("Arms", 50, out));
  ASSERT_TRUE(mesh->AddBlendShapeFrame("Arms", 100, outMore));
  EXPECT_FALSE(mesh->AddBlendShapeFrame("Arms", 80, out));  // weights must rise
  // One offset for a mesh of three vertices is refused.
  EXPECT_FALSE(mesh->AddBlendShapeFrame("Bad", 100, {{0, 0, 0}}));
  // Two frames under one name make one shape, and the refused calls add none.
  EXPECT_EQ(mesh->blendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeName(1), "Arms");
  EXPECT_EQ(mesh->GetBlendShapeIndex("Chest"), 0);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Legs"), -1);

  auto* smr = ctx.Create("body")->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(mesh);
  EXPECT_EQ(smr->blendShapeCount(), 2);
  EXPECT_FALSE(smr->deformed());
  smr->SetBlendShapeWeight(0, 60);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 60);
  // 60 of 100 on a one-unit offset lifts the vertex by 0.6.
  EXPECT_NEAR(smr->deformedVertices()[0].y, 0.6f, 1e-5f);
  auto v1 = smr->deformVersion();
  EXPECT_EQ(smr->deformVersion(), v1);
  // Between two frames the offsets blend: 75 is halfway from the 50 frame to the 100 frame.
  smr->SetBlendShapeWeight(1, 75);
  EXPECT_NE(smr->deformVersion(), v1);
  // Vertex 1 starts at x = 1; halfway between offsets 1 and 3 is 2, giving 3.
  EXPECT_NEAR(smr->deformedVertices()[1].x, 1.0f + 2.0f, 1e-5f);
  // Below the first frame the first frame scales.
  smr->SetBlendShapeWeight(1, 25);
  // 25 is half of the first frame's 50, so half its offset of 1 is added.
  EXPECT_NEAR(smr->deformedVertices()[1].x, 1.5f, 1e-5f);
  EXPECT_TRUE(smr->deformed());

  Mesh baked;
  smr->BakeMesh(baked);
  EXPECT_EQ(baked.blendShapeCount(), 0);
  // Baking writes the current shape into plain vertices: y = 1 plus 0.6 from the first shape,
  // which is still at 60.
  EXPECT_NEAR(baked.vertices()[2].y, 1.6f, 1e-5f);
  EXPECT_EQ(baked.triangles(), mesh->triangles());
  // The mesh itself is untouched.
  EXPECT_EQ(mesh->vertices()[2], Vector3(0, 1, 0));

  smr->SetBlendShapeWeight(7, 10);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(7), 0.0f);
  EXPECT_TRUE(ctx.log().Has("blend shape index 7 out of range", true));
}

// Two bones one unit apart along y; vertex 0 follows the lower bone, vertex 1 the upper one,
// vertex 2 both by half.
TEST(SkinnedMeshRenderer, BonesBendTheSkinnedMeshByTheirWeights) {
  GameTestContext ctx;
  GameObject* root = ctx.Create("model");
  GameObject* lower = ctx.Create("lower", root->transform());
  GameObject* upper = ctx.Create("upper", lower->transform());
  upper->transform()->SetLocalPosition({0, 1, 0});
  auto* smr = ctx.Create("skin", root->transform())->AddComponent<SkinnedMeshRenderer>();

  auto mesh = std::make_shared<Mesh>("limb");
  mesh->SetVertices({{1, 0, 0}, {1, 2, 0}, {1, 1, 0}});
  mesh->SetNormals({{1, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  mesh->SetTriangles({0, 1, 2});
  BoneWeight w0, w1, w2;
  // The arguments are the influence slot, the bone index and the weight; a vertex's weights add up
  // to 1 here.
  w0.Set(0, 0, 1.0f);
  w1.Set(0, 1, 1.0f);
  w2.Set(0, 0, 0.5f);
  w2.Set(1, 1, 0.5f);
  mesh->SetBoneWeights({w0, w1, w2});
  // Bind poses must be taken while the bones still stand at rest, since the bending is measured
  // from that pose.
  mesh->SetBindposes({lower->transform()->worldToLocalMatrix(), upper->transform()->worldToLocalMatrix()});
  ASSERT_TRUE(mesh->skinned());
  smr->SetSharedMesh(mesh);
  EXPECT_FALSE(smr->deformed());  // no bones yet
  smr->SetBones({lower->transform(), upper->transform()});
  ASSERT_TRUE(smr->deformed());
  duz::test::ExpectNear(smr->deformedVertices()[1], {1, 2, 0});
  auto v0 = smr->deformVersion();
  EXPECT_EQ(smr->deformVersion(), v0);

  // The upper bone turns 90 degrees about z: (1, 1) from it goes to (-1, 1) from it.
  upper->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  // Nothing was set on the renderer itself, so the version has to pick up the bone's movement.
  EXPECT_NE(smr->deformVersion(), v0);
  duz::test::ExpectNear(smr->deformedVertices()[0], {1, 0, 0});
  duz::test::ExpectNear(smr->deformedVertices()[1], {-1, 2, 0});
  // Normals turn with the bone but do not shift with it: (1, 0, 0) becomes (0, 1, 0).
  duz::test::ExpectNear(smr->deformedNormals()[1], {0, 1, 0});
  // Half on each bone: halfway between (1, 1) where the lower bone keeps it and (0, 2).
  duz::test::ExpectNear(smr->deformedVertices()[2], {0.5f, 1.5f, 0});
  EXPECT_NEAR(smr->localBounds().min().x, -1.0f, 1e-4f);
  // The box may be larger than the mesh but must not be smaller, or culling could drop visible
  // parts. The small margin absorbs rounding.
  auto holdsEveryVertex = [&](const SkinnedMeshRenderer& r) {
    Bounds box = r.skinnedBounds();
    box.Expand(1e-4f);
    for (const Vector3& v : r.deformedVertices()) {
      if (!box.Contains(v)) return false;
    }
    return true;
  };
  EXPECT_TRUE(holdsEveryVertex(*smr));

  // Moving the whole model moves bones and renderer together: nothing bends.
  root->transform()->SetPosition({5, 0, 0});
  // Deformed vertices are relative to the renderer, so the model's shift of 5 cancels out.
  duz::test::ExpectNear(smr->deformedVertices()[1], {-1, 2, 0});

  // A copy of the model is bent by its own bones.
  GameObject* copy = Object::Instantiate(root);
  auto* copySkin = copy->GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_NE(copySkin, nullptr);
  EXPECT_EQ(copySkin->bones()[1]->gameObject()->name(), "upper");
  EXPECT_NE(copySkin->bones()[1], upper->transform());
  // Straightening the copy's bone must restore its rest shape while the original stays bent, which
  // shows the bone references point into the copy.
  copySkin->bones()[1]->SetLocalRotation(Quaternion::identity());
  duz::test::ExpectNear(copySkin->deformedVertices()[1], {1, 2, 0});
  duz::test::ExpectNear(smr->deformedVertices()[1], {-1, 2, 0});

  // Blend shapes apply before the bones.
  ASSERT_TRUE(mesh->AddBlendShapeFrame("Out", 100, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
  smr->SetSharedMesh(mesh);
  smr->SetBlendShapeWeight(0, 100);
  // The offset takes vertex 1 to (2, 2), which is (2, 1) from the upper bone; the quarter turn
  // makes that (-1, 2), and adding the bone's height gives (-1, 3). Applied after the bones, the
  // offset would give (0, 2) instead.
  duz::test::ExpectNear(smr->deformedVertices()[1], {-1, 3, 0});
  EXPECT_TRUE(holdsEveryVertex(*smr));
  // Tilting both bones about different axes, with an uneven scale on the upper one, tries the
  // bounds on poses that are not simple turns.
  for (float angle : {-150.0f, -45.0f, 30.0f, 120.0f}) {
    lower->transform()->SetLocalRotation(Quaternion::Euler(angle, 0, 0));
    upper->transform()->SetLocalRotation(Quaternion::Euler(0, angle, 45));
    upper->transform()->SetLocalScale({1, 2, 1});
    EXPECT_TRUE(holdsEveryVertex(*smr)) << angle;
  }
}
