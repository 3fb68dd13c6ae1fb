#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace content::kit {

// The kit's flat materials, made once per engine and shared by what the kit spawns there
// (uniform, logo and colour materials); back-number materials are made fresh for each wearer,
// as each shows its own number.
class KitMaterials : public engine::EngineModule {
 public:
  explicit KitMaterials(engine::Engine& engine);
  static KitMaterials& Get();

  static const std::vector<engine::Color>& SkinTones();  // light to dark
  static const std::vector<engine::Color>& HairColors();  // black, brown, auburn, blond, grey

  std::shared_ptr<engine::Material> Skin(int tone);
  std::shared_ptr<engine::Material> Hair(int color);
  // White, for meshes coloured by their vertex colours.
  std::shared_ptr<engine::Material> VertexColor();
  std::shared_ptr<engine::Material> Flat(engine::Color color);
  // See-through, lit (windows, shower glass), and unlit vertex colours (lamps, screens).
  std::shared_ptr<engine::Material> Glass();
  std::shared_ptr<engine::Material> Light();
  // The kit's palette as main texture (TeamKits index).
  std::shared_ptr<engine::Material> Uniform(int kit);
  // The kit's logo as main texture, drawn over what is under it.
  std::shared_ptr<engine::Material> Logo(int kit);
  // A back-number digit material of its own (transparent queue, so its alpha fades it).
  static std::shared_ptr<engine::Material> NewBackNumber(int kit, int digit);
  // Face paint item n: its colour, and an "_AlbedoColor" whose alpha shows or hides it.
  std::shared_ptr<engine::Material> Facial(int index);

 private:
  std::map<int, std::shared_ptr<engine::Material>> skins_, hair_, uniforms_, logos_, facials_;
  std::map<unsigned, std::shared_ptr<engine::Material>> flats_;
  std::shared_ptr<engine::Material> vertexColor_, glass_, light_;
};

}  // namespace content::kit
