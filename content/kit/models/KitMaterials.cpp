/*
 * Hands out materials, creating each one at its first request and keeping it in a map or pointer
 * of the module. Later requests with the same key return the same object, so a change made to it
 * shows wherever it is used. NewBackNumber is the exception: it stores nothing and gives a new
 * material at each call. Textures for uniforms, logos and digits come from TeamKits.
 */
#include "content/kit/models/KitMaterials.h"

#include <algorithm>

#include "content/kit/models/TeamKits.h"
#include "engine/math/Color32.h"

namespace content::kit {

using engine::Color;
using engine::Material;

KitMaterials::KitMaterials(engine::Engine&) {}

// The module belongs to whichever engine is current at the call, so a reference kept from one
// engine does not give the materials of another.
KitMaterials& KitMaterials::Get() { return engine::Engine::current().Module<KitMaterials>(); }

const std::vector<Color>& KitMaterials::SkinTones() {
  static const std::vector<Color> tones = {Color(0.98f, 0.8f, 0.67f, 1.0f), Color(0.9f, 0.66f, 0.48f, 1.0f),
                                           Color(0.76f, 0.52f, 0.34f, 1.0f), Color(0.55f, 0.36f, 0.22f, 1.0f),
                                           Color(0.38f, 0.24f, 0.15f, 1.0f)};
  return tones;
}

const std::vector<Color>& KitMaterials::HairColors() {
  static const std::vector<Color> colors = {Color(0.08f, 0.07f, 0.07f, 1.0f), Color(0.3f, 0.18f, 0.1f, 1.0f),
                                            Color(0.6f, 0.27f, 0.12f, 1.0f), Color(0.92f, 0.76f, 0.42f, 1.0f),
                                            Color(0.7f, 0.7f, 0.72f, 1.0f)};
  return colors;
}

namespace {
std::shared_ptr<Material> Colored(const std::string& name, Color c) {
  auto m = std::make_shared<Material>("Standard", name);
  m->SetColor(c);
  return m;
}
// Runs `make` only when the key is absent. The map keeps its own shared pointer, so the material
// outlives the callers that drop theirs.
template <class Map, class Make>
std::shared_ptr<Material> Lookup(Map& map, int key, Make make) {
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  auto m = make();
  map.emplace(key, m);
  return m;
}
}  // namespace

std::shared_ptr<Material> KitMaterials::Skin(int tone) {
  const auto& tones = SkinTones();
  // Clamped before the lookup, so that the key is clamped too: with five tones, 4 and 9 share one
  // entry.
  tone = std::clamp(tone, 0, static_cast<int>(tones.size()) - 1);
  return Lookup(skins_, tone, [&] { return Colored("Skin" + std::to_string(tone), tones[static_cast<std::size_t>(tone)]); });
}

std::shared_ptr<Material> KitMaterials::Hair(int color) {
  const auto& colors = HairColors();
  color = std::clamp(color, 0, static_cast<int>(colors.size()) - 1);
  return Lookup(hair_, color, [&] { return Colored("Hair" + std::to_string(color), colors[static_cast<std::size_t>(color)]); });
}

std::shared_ptr<Material> KitMaterials::VertexColor() {
  if (!vertexColor_) vertexColor_ = Colored("VertexColor", Color::white());
  return vertexColor_;
}

std::shared_ptr<Material> KitMaterials::Glass() {
  if (!glass_) {
    glass_ = Colored("Glass", Color(0.82f, 0.93f, 1.0f, 0.35f));
    // Goes with the alpha of 0.35: the pane has to blend over what was drawn before it.
    glass_->SetRenderQueue(static_cast<int>(engine::RenderQueue::Transparent));
  }
  return glass_;
}

std::shared_ptr<Material> KitMaterials::Light() {
  if (!light_) {
    light_ = std::make_shared<Material>("Unlit/Color", "Light");
    light_->SetColor(Color::white());
  }
  return light_;
}

std::shared_ptr<Material> KitMaterials::Flat(Color color) {
  engine::Color32 c(color);
  // One byte per channel, so opaque red gives 0xFF0000FF. Colours that round to the same bytes
  // share the first one's material. The casts to unsigned keep a red of 128 or more from
  // overflowing a signed int when shifted by 24.
  unsigned key = (static_cast<unsigned>(c.r) << 24) | (static_cast<unsigned>(c.g) << 16) | (static_cast<unsigned>(c.b) << 8) | c.a;
  auto it = flats_.find(key);
  if (it != flats_.end()) return it->second;
  auto m = Colored("Flat", color);
  flats_.emplace(key, m);
  return m;
}

std::shared_ptr<Material> KitMaterials::Uniform(int kit) {
  return Lookup(uniforms_, kit, [&] {
    const auto& k = TeamKits::Get(kit);
    auto m = Colored("Uniform_" + k.id, Color::white());
    m->SetMainTexture(k.palette);
    return m;
  });
}

std::shared_ptr<Material> KitMaterials::Logo(int kit) {
  return Lookup(logos_, kit, [&] {
    const auto& k = TeamKits::Get(kit);
    auto m = Colored("Logo_" + k.id, Color::white());
    m->SetMainTexture(k.logo);
    m->SetRenderQueue(static_cast<int>(engine::RenderQueue::Transparent));
    return m;
  });
}

std::shared_ptr<Material> KitMaterials::NewBackNumber(int kit, int digit) {
  const auto& k = TeamKits::Get(kit);
  auto m = Colored("BackNumber", Color::white());
  // A digit outside 0 to 9 shows the nearest one: 12 gives 9 and -1 gives 0.
  m->SetMainTexture(k.digits[static_cast<std::size_t>(std::clamp(digit, 0, 9))]);
  m->SetRenderQueue(static_cast<int>(engine::RenderQueue::Transparent));
  return m;
}

std::shared_ptr<Material> KitMaterials::Facial(int index) {
  static const Color colors[] = {Color(0.06f, 0.06f, 0.07f, 1.0f), Color(0.85f, 0.12f, 0.12f, 1.0f),
                                 Color(0.22f, 0.14f, 0.09f, 1.0f), Color(0.22f, 0.14f, 0.09f, 1.0f),
                                 Color(1.0f, 0.8f, 0.2f, 1.0f)};
  int n = static_cast<int>(sizeof(colors) / sizeof(colors[0]));
  // The cache goes by index and not by colour, so items 2 and 3 have separate materials although
  // their colours are equal.
  index = std::clamp(index, 0, n - 1);
  return Lookup(facials_, index, [&] {
    auto m = Colored("Facial" + std::to_string(index), colors[index]);
    m->SetColor("_AlbedoColor", Color::white());
    return m;
  });
}

}  // namespace content::kit
