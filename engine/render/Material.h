#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

// Render queue bands.
enum class RenderQueue : int { Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000 };

// A shader name and its named properties. A new material gets the properties its shader
// family declares ("Standard" and unknown shaders: _Color, _MainTex, _EmissionColor; shaders
// whose name starts with "Universal Render Pipeline": _BaseColor, _BaseMap, _EmissionColor).
// Copying a material copies every property; the copy is a material of its own.
class Material : public Asset {
 public:
  explicit Material(std::string shaderName = "Standard", std::string name = "");

  const std::string& shaderName() const { return shader_; }
  void SetShaderName(std::string shader) {
    shader_ = std::move(shader);
    dirty_ = true;
  }
  // Unlit shaders ("Unlit", "UI", "Sprites" in the name) ignore the lights.
  bool lit() const;

  bool HasProperty(std::string_view name) const;
  // A missing property reads as its type's default: clear colour, 0, zero vector, no texture.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  std::vector<std::string> GetTexturePropertyNames() const;

  // "_Color", or "_BaseColor" when the material has no "_Color".
  Color color() const { return GetColor(ColorProperty()); }
  void SetColor(Color value) { SetColor(ColorProperty(), value); }
  // "_MainTex", or "_BaseMap" when the material has no "_MainTex".
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTextureProperty()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureProperty(), std::move(texture)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(MainTextureProperty()); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureProperty(), offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(MainTextureProperty()); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTextureProperty(), scale); }

  // The queue set on the material, or the shader's (2000; 3000 for shaders named transparent).
  int renderQueue() const;
  void SetRenderQueue(int queue) {
    renderQueue_ = queue;
    dirty_ = true;
  }

  void EnableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
    dirty_ = true;
  }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) != 0; }

  // Copies the shader and every property of `other` (the name stays).
  void CopyPropertiesFromMaterial(const Material& other);

  // What the renderers draw with: the base colour (_BaseColor, else _Color, else white) times
  // _AlbedoColor when the material has one.
  Color RenderTint() const;
  Color RenderEmission() const;
  // The main texture (or none) and its scale (xy) and offset (zw).
  const Texture* RenderMainTexture() const;
  Vector4 RenderTextureST() const;

  // All of the above at once, worked out again only after the material changed: what the
  // renderers read for every draw.
  struct Resolved {
    Color tint;
    Color emission;
    const Texture* texture = nullptr;
    Vector4 textureST;
    bool lit = true;
    int queue = 2000;
  };
  const Resolved& resolved() const;

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset;
    Vector2 scale = Vector2::one();
  };
  const char* ColorProperty() const;
  const char* MainTextureProperty() const;

  std::string shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::set<std::string> keywords_;
  int renderQueue_ = -1;
  mutable Resolved resolved_;
  mutable bool dirty_ = true;
};

}  // namespace engine
