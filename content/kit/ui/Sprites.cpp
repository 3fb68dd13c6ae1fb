/*
 * Draws the recipes supplied by the art classes into one pixel buffer, then wraps that buffer as a
 * texture and sprites for the engine that asks. The drawing runs once per process, on the first
 * call that reaches Bake; texture and sprites belong to an engine module, so each engine holds its
 * own. Has and Names read only the baked entries and need no current engine, while Get and Atlas
 * go through the module. Register bakes too, because it needs the names.
 */
#include "content/kit/ui/Sprites.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "content/kit/ui/AtlasPacker.h"
#include "content/kit/ui/EmojiArt.h"
#include "content/kit/ui/Fonts.h"
#include "content/kit/ui/GlyphRasterizer.h"
#include "content/kit/ui/IconArt.h"
#include "content/kit/ui/LevelStripArt.h"
#include "content/kit/ui/ShapeArt.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace content::kit {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 2;

// The drawn atlas, the same for every engine of the process.
struct Baked {
  struct Entry {
    engine::Rect rect;
    engine::Vector2 pivot;
    engine::Vector4 border;
  };
  engine::Vector2Int size;
  std::vector<engine::Color32> pixels;
  // std::less<> lets a string_view be looked up without building a std::string first.
  std::map<std::string, Entry, std::less<>> entries;
};

Baked MakeBaked() {
  // Both rasterizers live until this function returns, after the last recipe is drawn, so a draw
  // function may keep a reference to them.
  GlyphRasterizer icons(Fonts::kIconPath);
  GlyphRasterizer heavyText(Fonts::kBoldPath);
  std::vector<SpriteRecipe> recipes;
  ShapeArt::AddTo(recipes);
  IconArt::AddTo(recipes, icons, heavyText);
  EmojiArt::AddTo(recipes);
  LevelStripArt::AddTo(recipes, icons);

  std::vector<engine::Vector2Int> sizes;
  sizes.reserve(recipes.size());
  for (const auto& r : recipes) sizes.push_back({r.width, r.height});
  Baked baked;
  // Pack also fills baked.size, so it has to run before the pixel buffer is sized. places[i]
  // belongs to recipes[i]; keep the two lists in the same order.
  std::vector<AtlasPacker::Placed> places = AtlasPacker::Pack(sizes, kAtlasWidth, kPadding, baked.size);
  // The gaps are transparent white, so filtering at a picture's edge does not blend in black.
  baked.pixels.assign(static_cast<std::size_t>(baked.size.x) * static_cast<std::size_t>(baked.size.y),
                      engine::Color32(255, 255, 255, 0));
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const SpriteRecipe& r = recipes[i];
    ShapePainter painter(r.width, r.height);
    engine::Vector2 pivot{0.5f, 0.5f};
    r.draw(painter, pivot);
    std::vector<engine::Color32> px = painter.ToPixels();
    const auto [ax, ay] = places[i];
    for (int y = 0; y < r.height; ++y) {
      // Copies one row. With the picture at (10, 20) in an atlas 1024 wide, its row 3 starts at
      // index 23 * 1024 + 10 = 23562.
      std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(y) * r.width, r.width,
                  baked.pixels.begin() + static_cast<std::ptrdiff_t>(ay + y) * baked.size.x + ax);
    }
    // A repeated name is reported but does not stop the bake: the later recipe takes over the
    // entry.
    if (baked.entries.count(r.name)) engine::Log::Error("kit: two sprites named " + r.name);
    baked.entries[r.name] = {engine::Rect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(r.width),
                                          static_cast<float>(r.height)),
                             pivot, r.border};
  }
  return baked;
}

const Baked& Bake() {
  static const Baked baked = MakeBaked();
  return baked;
}

// One engine's texture and sprites over the baked atlas.
struct KitSprites : engine::EngineModule {
  explicit KitSprites(engine::Engine&) {
    const Baked& baked = Bake();
    atlas = std::make_shared<engine::Texture2D>(baked.size.x, baked.size.y, "Kit Atlas");
    atlas->SetPixels32(baked.pixels);
    atlas->SetWrapMode(engine::TextureWrapMode::Clamp);
    atlas->SetFilterMode(engine::FilterMode::Trilinear);
    atlas->Apply();
    for (const auto& [name, e] : baked.entries) {
      auto sprite = engine::Sprite::Create(atlas, e.rect, e.pivot, 100.0f, e.border);
      sprite->SetName(name);
      engine::Sprite::Register(name, sprite);
      sprites.emplace(name, std::move(sprite));
    }
  }
  std::shared_ptr<engine::Texture2D> atlas;
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
};
}  // namespace

std::shared_ptr<engine::Sprite> Sprites::Get(std::string_view name) {
  auto& module = engine::Engine::current().Module<KitSprites>();
  if (auto it = module.sprites.find(name); it != module.sprites.end()) return it->second;
  engine::Log::Warning("kit: no sprite named " + std::string(name));
  return nullptr;
}

bool Sprites::Has(std::string_view name) { return Bake().entries.count(name) > 0; }

std::vector<std::string> Sprites::Names() {
  std::vector<std::string> names;
  for (const auto& [name, e] : Bake().entries) names.push_back(name);
  return names;
}

std::shared_ptr<engine::Texture2D> Sprites::Atlas() { return engine::Engine::current().Module<KitSprites>().atlas; }

void Sprites::Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const std::string& name : Names()) {
      // The name is captured by value because the loader outlives the loop. It calls Get when it
      // runs, so the sprite comes from the engine current at that moment.
      engine::Resources::Register(name, [name]() -> std::shared_ptr<engine::Asset> { return Get(name); });
    }
  });
}

}  // namespace content::kit
