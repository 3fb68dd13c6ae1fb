/*
 * Keeps a material's properties in maps keyed by name and boils them down to the few values a draw
 * needs. Setters write to a map and raise dirty_; resolved() rebuilds its cached result from the
 * Render* methods, lit() and renderQueue() on the next call, then lowers the flag. Behaviour such
 * as lighting and queue is read from the shader's name, so that string matters as much as the
 * properties.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
}  // namespace

Material::Material(std::string shaderName, std::string name) : Asset(std::move(name)), shader_(std::move(shaderName)) {
  // rfind with position 0 can only match at the start, so this is a prefix test. It decides which
  // pair of names the material is born with, and so what ColorProperty() and MainTextureProperty()
  // answer.
  if (shader_.rfind("Universal Render Pipeline", 0) == 0) {
    colors_["_BaseColor"] = Color::white();
    textures_["_BaseMap"] = {};
  } else {
    colors_["_Color"] = Color::white();
    textures_["_MainTex"] = {};
  }
  colors_["_EmissionColor"] = Color::black();
}

bool Material::lit() const {
  // Case-sensitive substring tests on the whole name: "Universal Render Pipeline/Particles/Unlit"
  // is unlit, while a name with none of these words counts as lit.
  return !(Contains(shader_, "Unlit") || Contains(shader_, "UI") || Contains(shader_, "Sprites"));
}

bool Material::HasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end() ||
         vectors_.find(name) != vectors_.end() || textures_.find(name) != textures_.end();
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  if (it != colors_.end()) return it->second;
  auto v = vectors_.find(name);
  // A colour set through SetVector is still found here, x to w read as r to a; GetVector does the
  // reverse. When both maps hold the name, each getter prefers its own kind.
  if (v != vectors_.end()) return {v->second.x, v->second.y, v->second.z, v->second.w};
  return Color::clear();
}
void Material::SetColor(std::string_view name, Color value) {
  colors_[std::string(name)] = value;
  dirty_ = true;
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}
void Material::SetFloat(std::string_view name, float value) {
  floats_[std::string(name)] = value;
  dirty_ = true;
}
// The cast drops the fraction, so 2.9 reads as 2; an unset name reads as 0.
int Material::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

Vector4 Material::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  if (it != vectors_.end()) return it->second;
  auto c = colors_.find(name);
  if (c != colors_.end()) return c->second.ToVector4();
  return Vector4::zero();
}
void Material::SetVector(std::string_view name, Vector4 value) {
  vectors_[std::string(name)] = value;
  dirty_ = true;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second.texture : nullptr;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  textures_[std::string(name)].texture = std::move(texture);
  dirty_ = true;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second.offset : Vector2::zero();
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // Indexing creates the slot if the name is new, so HasProperty() then reports it even though no
  // texture was set.
  textures_[std::string(name)].offset = offset;
  dirty_ = true;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
  auto it = textures_.find(name);
  // An unknown name gives scale one, with offset zero above, which leaves the texture coordinates
  // unchanged.
  return it != textures_.end() ? it->second.scale : Vector2::one();
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  textures_[std::string(name)].scale = scale;
  dirty_ = true;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
  std::vector<std::string> names;
  for (auto& [name, slot] : textures_) names.push_back(name);
  return names;
}

const char* Material::ColorProperty() const {
  // The base name is chosen only when it is the sole one present; with both or neither, "_Color"
  // is the answer.
  if (colors_.count("_Color") == 0 && colors_.count("_BaseColor") != 0) return "_BaseColor";
  return "_Color";
}
const char* Material::MainTextureProperty() const {
  if (textures_.count("_MainTex") == 0 && textures_.count("_BaseMap") != 0) return "_BaseMap";
  return "_MainTex";
}

int Material::renderQueue() const {
  // A negative value means no explicit queue, and the shader's name decides. An explicit queue
  // wins even over a transparent shader.
  if (renderQueue_ >= 0) return renderQueue_;
  bool transparent = Contains(shader_, "Transparent") || Contains(shader_, "UI") || Contains(shader_, "Sprites") ||
                     Contains(shader_, "Particles");
  return static_cast<int>(transparent ? RenderQueue::Transparent : RenderQueue::Geometry);
}

void Material::DisableKeyword(std::string_view keyword) {
  keywords_.erase(std::string(keyword));
  dirty_ = true;
}

// Takes over everything that affects drawing, but not the asset's own name. The shared textures
// are then referenced by both materials.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  shader_ = other.shader_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  renderQueue_ = other.renderQueue_;
  dirty_ = true;
}

Color Material::RenderTint() const {
  Color base = Color::white();
  // "_BaseColor" wins over "_Color" when both exist, and white stands in when neither does.
  // "_AlbedoColor" is an extra factor on top, not a replacement.
  if (auto it = colors_.find("_BaseColor"); it != colors_.end()) {
    base = it->second;
  } else if (auto c = colors_.find("_Color"); c != colors_.end()) {
    base = c->second;
  }
  if (auto a = colors_.find("_AlbedoColor"); a != colors_.end()) base = base * a->second;
  return base;
}

Color Material::RenderEmission() const {
  auto it = colors_.find("_EmissionColor");
  if (it == colors_.end()) return Color::clear();
  // A colour with any component above zero glows without the keyword, so setting the colour alone
  // is enough.
  bool emissive = IsKeywordEnabled("_EMISSION") || it->second.maxColorComponent() > 0.0f;
  return emissive ? it->second : Color::clear();
}

// A non-owning pointer: the texture slot keeps the texture alive, and it is null when none is set.
const Texture* Material::RenderMainTexture() const { return mainTexture().get(); }

Vector4 Material::RenderTextureST() const {
  Vector2 s = mainTextureScale(), o = mainTextureOffset();
  // Scale in xy and offset in zw, as the mesh shader's uST expects: with scale 2 and offset 0.5, a
  // coordinate of 0.25 becomes 0.25 * 2 + 0.5 = 1.
  return {s.x, s.y, o.x, o.y};
}

const Material::Resolved& Material::resolved() const {
  // Any new method that changes an input of these values must raise dirty_, or draws keep the old
  // ones, including a pointer to a texture that may be gone. The returned reference is to the
  // cache itself, so a later rebuild changes what it shows.
  if (dirty_) {
    resolved_ = {RenderTint(), RenderEmission(), RenderMainTexture(), RenderTextureST(), lit(), renderQueue()};
    dirty_ = false;
  }
  return resolved_;
}

}  // namespace engine
