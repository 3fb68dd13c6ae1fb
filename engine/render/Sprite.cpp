/*
 * Builds sprites from a texture and a pixel rectangle, converts that rectangle to texture
 * coordinates and world units, and keeps a by-name registry per engine. Lookup tries the registry
 * first and falls back to Resources, so a registered sprite takes precedence over an asset of the
 * same name.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
struct SpriteRegistry : EngineModule {
  explicit SpriteRegistry(Engine&) {}
  // The transparent comparator lets a string_view be looked up without building a string. Entries
  // share ownership, so erasing one leaves sprites held elsewhere alive.
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byName;
};
SpriteRegistry& Registry() { return Engine::current().Module<SpriteRegistry>(); }
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) sprite->SetName(texture->name());
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  // Stored in pixels: a centred pivot on a 32 by 16 rect becomes (16, 8).
  sprite->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
  // bounds() divides by this, so zero or negative values fall back to 100.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->border_ = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  Rect r = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
  return Create(std::move(texture), r);
}

Rect Sprite::uvRect() const {
  if (!texture_) return Rect(0, 0, 1, 1);
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

Bounds Sprite::bounds() const {
  Vector2 size = nativeSize() / pixelsPerUnit_;
  // The rect's middle measured from the pivot. A 200 by 100 sprite with its pivot at the bottom
  // left and 100 pixels per unit has its centre at (1, 0.5).
  Vector2 centre = (nativeSize() * 0.5f - pivot_) / pixelsPerUnit_;
  return Bounds(Vector3(centre.x, centre.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

std::vector<Vector2> Sprite::GetPhysicsShape(int index) const {
  if (index < 0 || index >= GetPhysicsShapeCount()) return {};
  return physicsShapes_[static_cast<std::size_t>(index)];
}

void Sprite::Register(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  // Copied out first, since the sprite is moved away in the same call.
  std::string name = sprite->name();
  Register(std::move(name), std::move(sprite));
}

void Sprite::Register(std::string name, std::shared_ptr<Sprite> sprite) {
  if (sprite) Registry().byName[std::move(name)] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
  auto& map = Registry().byName;
  if (auto it = map.find(name); it != map.end()) return it->second;
  if (!Resources::IsRegistered(name)) return nullptr;
  Sprite* loaded = Resources::Load<Sprite>(name);
  if (!loaded) return nullptr;
  // Resources owns the asset for the engine's life; share it without taking ownership.
  return std::shared_ptr<Sprite>(std::shared_ptr<Sprite>{}, loaded);
}

void Sprite::Unregister(std::string_view name) {
  auto& map = Registry().byName;
  if (auto it = map.find(name); it != map.end()) map.erase(it);
}

}  // namespace engine
