/*
 * Lists the outfit items, puts one on a character and draws the preview pictures. Items builds a
 * constant table through three small makers, one per kind of slot, and the lookups hand out
 * pointers into that table. PutOn switches on the item's slot kind to decide which part of the rig
 * changes. Preview ties them together: it finds the item, dresses a temporary mannequin with
 * PutOn, shoots it with Framing and keeps the sprite in a store held by the current engine.
 */
#include "content/kit/models/OutfitCatalogue.h"

#include <map>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/OutfitMeshes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::kit {

using engine::HumanBone;

namespace {

constexpr int kPreviewSize = 128;


// Only a price of zero or less makes a body free in the dressing room, so "bodybase" is the one
// free body in the table.
OutfitItem Body(const char* id, const char* name, float price, int tone, HairStyle hair, int hairColor, bool inked = false) {
  OutfitItem i;
  i.id = id;
  i.name = name;
  i.category = "bodies";
  i.price = price;
  i.slot = SlotKind::SkinnedMesh;
  i.bone = HumanBone::Hips;
  i.skinTone = tone;
  i.hair = hair;
  i.hairColor = hairColor;
  i.inked = inked;
  i.isFreeForChooseOutfitMiniGame = price <= 0.0f;
  return i;
}

// The bone comes from the category, and OutfitMeshes::Item centres the mesh by the category in its
// own maker table. The two categories must agree for an id, or the item would sit away from its
// bone.
OutfitItem Bone(const char* id, const char* name, const char* category, float price, bool freeInDressingRoom = false) {
  OutfitItem i;
  i.id = id;
  i.name = name;
  i.category = category;
  i.price = price;
  i.slot = SlotKind::MeshFilter;
  i.bone = OutfitMeshes::BoneOf(category);
  i.isFreeForChooseOutfitMiniGame = freeInDressingRoom;
  return i;
}

// The number n is id index, sub-mesh and material slot at once, and it is not range-checked here,
// so it must be below OutfitMeshes::FacialCount(). Numbers 0 and 1 are the free ones.
OutfitItem Facial(int n, const char* name, float price) {
  OutfitItem i;
  i.id = OutfitMeshes::FacialIds()[n];
  i.name = name;
  i.category = "facials";
  i.price = price;
  i.slot = SlotKind::MaterialFade;
  i.bone = HumanBone::Head;
  i.materialNumber = n;
  i.canBeAlwaysActive = true;
  i.isFreeForChooseOutfitMiniGame = n < 2;
  return i;
}

// A per-engine store of the rendered previews.
struct Previews : engine::EngineModule {
  explicit Previews(engine::Engine&) {}
  // Keyed by item id. An id the catalogue doesn't know never gets in, because Preview returns
  // before storing it.
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace

const std::vector<std::string>& OutfitCatalogue::Categories() {
  static const std::vector<std::string> c = {"bodies", "hats", "glass", "facials", "necklace", "wrists", "accessories"};
  return c;
}

// Built on the first call and constant afterwards, so pointers to its elements stay good until the
// program ends; InCategory, Find and the delayed preview drawing rely on that. Each bone item's id
// needs a maker of the same id in OutfitMeshes, or its mesh is null.
const std::vector<OutfitItem>& OutfitCatalogue::Items() {
  static const std::vector<OutfitItem> items = {
      Body("bodybase", "Classic", 0, 1, HairStyle::Crop, 0),
      Body("bodyfair", "Fair", 250, 0, HairStyle::Crop, 3),
      Body("bodytan", "Tanned", 400, 2, HairStyle::Mohawk, 1),
      Body("bodybrown", "Bronze", 600, 3, HairStyle::Curly, 0),
      Body("bodydark", "Ebony", 800, 4, HairStyle::Afro, 0),
      Body("bodyinked", "Inked", 1200, 1, HairStyle::Buzz, 1, true),
      Bone("cap_red", "Red Cap", "hats", 150, true),
      Bone("beanie", "Beanie", "hats", 250, true),
      Bone("headband", "Headband", "hats", 300),
      Bone("bucket", "Bucket Hat", "hats", 450),
      Bone("cowboy", "Cowboy Hat", "hats", 700),
      Bone("crown", "Gold Crown", "hats", 1500),
      Bone("shades", "Shades", "glass", 150, true),
      Bone("roundglasses", "Round Glasses", "glass", 250, true),
      Bone("aviators", "Aviators", "glass", 400),
      Bone("goggles", "Sport Goggles", "glass", 600),
      Bone("starglasses", "Star Glasses", "glass", 900),
      Facial(0, "Eye Black", 100),
      Facial(1, "War Paint", 300),
      Facial(2, "Beard", 500),
      Facial(3, "Mustache", 500),
      Facial(4, "Face Star", 800),
      Bone("silverchain", "Silver Chain", "necklace", 200, true),
      Bone("beads", "Beads", "necklace", 300, true),
      Bone("dogtags", "Dog Tags", "necklace", 450),
      Bone("goldchain", "Gold Chain", "necklace", 800),
      Bone("medallion", "Medallion", "necklace", 1200),
      Bone("sweatband", "Sweatband", "wrists", 100, true),
      Bone("tape", "Wrist Tape", "wrists", 150, true),
      Bone("smartband", "Smart Band", "wrists", 400),
      Bone("goldbracelet", "Gold Bracelet", "wrists", 700),
      Bone("watch", "Gold Watch", "wrists", 1100),
      Bone("towel", "Towel", "accessories", 150, true),
      Bone("bowtie", "Bow Tie", "accessories", 250, true),
      Bone("headphones", "Headphones", "accessories", 500),
      Bone("backpack", "Backpack", "accessories", 650),
      Bone("goldmedal", "Gold Medal", "accessories", 1000),
  };
  return items;
}

// Keeps the table's order, which in each category here runs from cheap to dear. An unknown
// category gives an empty list.
std::vector<const OutfitItem*> OutfitCatalogue::InCategory(const std::string& category) {
  std::vector<const OutfitItem*> out;
  for (const OutfitItem& i : Items()) {
    if (i.category == category) out.push_back(&i);
  }
  return out;
}

const OutfitItem* OutfitCatalogue::Find(const std::string& id) {
  for (const OutfitItem& i : Items()) {
    if (i.id == id) return &i;
  }
  return nullptr;
}

// Nothing is taken off by name: a body replaces the body and a bone item replaces what its
// category's slot held, while face paints add up. A rig without the needed part is left as it was.
void OutfitCatalogue::PutOn(CharacterRig& rig, const OutfitItem& item) {
  switch (item.slot) {
    case SlotKind::SkinnedMesh:
      if (!rig.body) return;
      rig.body->SetSharedMesh(item.Mesh());
      rig.body->SetSharedMaterials(item.Materials());
      // One hair style at most is shown, and none while the helmet is on, since the hair would
      // otherwise share its space.
      for (auto& [style, go] : rig.hair) go->SetActive(style == item.hair && !(rig.helmet && rig.helmet->gameObject()->activeSelf()));
      break;
    case SlotKind::MaterialFade:
      if (!rig.facials) return;
      if (item.materialNumber >= 0 && item.materialNumber < static_cast<int>(rig.facials->sharedMaterials().size())) {
        // The material on the rig is changed in place, and only its alpha, so the tint and the
        // other paints stay as they are. With materialNumber 2, the third material becomes opaque
        // and the rest keep their alpha.
        auto& m = rig.facials->sharedMaterials()[static_cast<std::size_t>(item.materialNumber)];
        engine::Color a = m->GetColor("_AlbedoColor");
        a.a = 1.0f;
        m->SetColor("_AlbedoColor", a);
      }
      break;
    case SlotKind::MeshFilter:
      // The rig's slots are looked up by category name, so a second hat takes the place of the
      // first but leaves the glasses alone.
      if (engine::GameObject* slot = rig.slot(item.category)) {
        slot->GetComponent<engine::MeshFilter>()->SetSharedMesh(item.Mesh());
        slot->GetComponent<engine::MeshRenderer>()->SetSharedMaterials(item.Materials());
      }
      break;
  }
}

// The smaller the part, the nearer the camera: 4.4 for a whole body, 0.85 for a wrist. The
// background has zero alpha, so the picture can lie on any panel.
PreviewRenderer::Shot OutfitCatalogue::Framing(const std::string& category, int size) {
  PreviewRenderer::Shot s;
  s.width = s.height = size;
  s.background = engine::Color(0, 0, 0, 0);
  if (category == "bodies") {
    s.target = {0, 0.95f, 0};
    s.distance = 4.4f;
    s.yaw = 20.0f;
  } else if (category == "wrists") {
    s.target = {-0.31f, 0.97f, 0.02f};
    s.distance = 0.85f;
    s.yaw = -60.0f;
  } else if (category == "necklace" || category == "accessories") {
    s.target = {0, 1.42f, 0};
    s.distance = 1.5f;
    s.yaw = category == "accessories" ? 35.0f : 15.0f;
  } else {
    // Head items end here: hats, glasses and face paint, as well as a category that has no shot of
    // its own.
    s.target = {0, 1.75f, 0.02f};
    s.distance = 1.0f;
    s.yaw = 25.0f;
  }
  return s;
}

// Returns null for an unknown id. Otherwise the first call stores the sprite, and later calls in
// the same engine get that same sprite.
std::shared_ptr<engine::Sprite> OutfitCatalogue::Preview(const std::string& id) {
  auto& store = engine::Engine::current().Module<Previews>().sprites;
  auto hit = store.find(id);
  if (hit != store.end()) return hit->second;
  const OutfitItem* item = Find(id);
  if (!item) return nullptr;
  // Captures the item by pointer, which is sound even when the drawing waits for the next frame,
  // as the catalogue's table never moves.
  auto render = [item] {
    CharacterLook look;
    look.helmet = false;
    look.training = true;
    // Hats are shown over the short buzz cut. For a body, this choice is replaced when PutOn
    // switches to the item's own hair.
    look.hair = item->category == "hats" ? HairStyle::Buzz : HairStyle::Crop;
    CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player, look, nullptr, "Preview_" + item->id);
    rig.animator->Advance(0.0f);
    PutOn(rig, *item);
    auto picture = PreviewRenderer::Render(rig.root, Framing(item->category, kPreviewSize));
    rig.root->SetActive(false);
    engine::Object::Destroy(rig.root);
    return picture;
  };
  std::shared_ptr<engine::Texture2D> picture;
  engine::Engine& engine = engine::Engine::current();
  if (engine.InActivationBatch()) {
    // Inside a scene load the mannequin would not be drawn (it wakes only at the load's end): the
    // picture is drawn at the start of the next frame, into the texture handed out now.
    picture = std::make_shared<engine::Texture2D>(kPreviewSize, kPreviewSize, "Preview_" + id);
    picture->SetWrapMode(engine::TextureWrapMode::Clamp);
    picture->Fill(engine::Color(0, 0, 0, 0));
    picture->Apply();
    // The job holds a share of the texture, so it outlives this call, and the sprite made below
    // shows the picture once the pixels are copied in.
    engine::MainThread::Post([render, picture, owner = &engine] {
      // Another engine may be current by the time the job runs; the mannequin must not be spawned
      // there.
      if (&engine::Engine::current() != owner) return;
      auto drawn = render();
      // If nothing was drawn or the pixels are not accepted, the texture stays transparent.
      if (drawn && picture->SetPixels32(drawn->GetPixels32())) picture->Apply();
    });
  } else {
    picture = render();
  }
  auto sprite = engine::Sprite::Create(picture);
  sprite->SetName("Preview_" + id);
  // Stored even while the drawing is still waiting, so a second request in the same load neither
  // spawns another mannequin nor posts another job.
  store.emplace(id, sprite);
  return sprite;
}

}  // namespace content::kit
