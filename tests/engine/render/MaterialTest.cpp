/*
 * Checks how a material stores its properties by name and how renderers hand out copies of
 * materials and meshes. The first test drives materials directly, without a game context; the
 * second creates cubes in one and follows what happens when per-object materials are read. Reading
 * the per-object form replaces what the renderer holds, so the order of shared and per-object
 * reads decides what each later check sees.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

TEST(Material, PropertiesByNameAndTheColourAndTextureFallbacks) {
  Material standard("Standard", "kit");
  // The shader name decides which properties exist: the unnamed SetColor writes _Color here and
  // _BaseColor on the pipeline shader below.
  EXPECT_TRUE(standard.HasProperty("_Color"));
  EXPECT_FALSE(standard.HasProperty("_BaseColor"));
  standard.SetColor(Color::red());
  EXPECT_EQ(standard.GetColor("_Color"), Color::red());
  standard.SetFloat("_Glossiness", 0.25f);
  standard.SetColor("_AlbedoColor", Color(1, 1, 1, 0));
  EXPECT_FLOAT_EQ(standard.GetFloat("_Glossiness"), 0.25f);
  // A colour that was not set reads as clear instead of failing.
  EXPECT_EQ(standard.GetColor("_Missing"), Color::clear());
  // The drawn colour is the base colour times the albedo colour.
  EXPECT_EQ(standard.RenderTint(), Color(1, 0, 0, 0));

  Material urp("Universal Render Pipeline/Lit");
  EXPECT_TRUE(urp.HasProperty("_BaseColor"));
  urp.SetColor(Color::green());
  EXPECT_EQ(urp.GetColor("_BaseColor"), Color::green());
  EXPECT_FALSE(urp.HasProperty("_Color"));
  auto tex = std::make_shared<Texture2D>(4, 4);
  urp.SetMainTexture(tex);
  urp.SetMainTextureOffset({0.5f, 0});
  EXPECT_EQ(urp.GetTexture("_BaseMap"), tex);
  EXPECT_EQ(urp.GetTextureOffset("_BaseMap"), Vector2(0.5f, 0));
  EXPECT_EQ(urp.mainTextureScale(), Vector2::one());
  EXPECT_EQ(urp.renderQueue(), 2000);
  EXPECT_EQ(Material("UI/Default").renderQueue(), 3000);

  Material copy(standard);
  EXPECT_NE(copy.GetInstanceID(), standard.GetInstanceID());
  copy.SetColor(Color::blue());
  EXPECT_EQ(standard.color(), Color::red());
  Material other("Unlit/Texture");
  // The shader comes along with the values, so the Unlit/Texture material turns into a Standard
  // one.
  other.CopyPropertiesFromMaterial(standard);
  EXPECT_EQ(other.shaderName(), "Standard");
  EXPECT_EQ(other.color(), Color::red());
}

TEST(Renderer, PerObjectMaterialsAreCopiedOnceAndLeaveTheSharedOnesAlone) {
  GameTestContext ctx;
  auto shared = std::make_shared<Material>("Standard", "Team");
  shared->SetColor(Color::white());
  GameObject* a = Primitives::CreateObject(PrimitiveType::Cube);
  GameObject* b = Primitives::CreateObject(PrimitiveType::Cube);
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();
  // The same material sits in both slots, yet each slot must end up with a copy of its own.
  ra->SetSharedMaterials({shared, shared});
  rb->SetSharedMaterial(shared);

  auto own = ra->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], shared);
  EXPECT_NE(own[0], own[1]);
  EXPECT_EQ(own[0]->name(), "Team (Instance)");
  own[0]->SetColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(rb->sharedMaterial()->color(), Color::white());
  // Reading again gives the same copies, not new ones.
  EXPECT_EQ(ra->materials()[0], own[0]);
  EXPECT_EQ(ra->material()->color(), Color::red());
  EXPECT_EQ(ra->sharedMaterials()[0], own[0]);

  // A shared material assigned later is copied on the next read, once.
  auto other = std::make_shared<Material>("Standard", "Logo");
  // own[0] is already this renderer's copy and must survive being assigned again; just the new
  // material gets copied.
  ra->SetSharedMaterials({own[0], other});
  EXPECT_EQ(ra->materials()[0], own[0]);
  EXPECT_NE(ra->materials()[1], other);
  EXPECT_EQ(ra->materials()[1]->name(), "Logo (Instance)");

  // Copying the object shares the materials; the copy makes its own on read.
  GameObject* c = Object::Instantiate(a);
  auto* rc = c->GetComponent<MeshRenderer>();
  EXPECT_EQ(rc->sharedMaterials()[0], own[0]);
  EXPECT_NE(rc->materials()[0], own[0]);

  auto* filter = a->GetComponent<MeshFilter>();
  // Held from before the first mesh() call, because that call swaps the filter's shared mesh for
  // its own copy.
  auto sharedMesh = filter->sharedMesh();
  EXPECT_NE(filter->mesh(), sharedMesh);
  EXPECT_EQ(filter->mesh(), filter->sharedMesh());
  EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh(), sharedMesh);
}
