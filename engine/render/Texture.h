#pragma once

#include <cstdint>

#include "engine/core/Asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// Base of the images a material or a canvas can show.
class Texture : public Asset {
 public:
  using Asset::Asset;
  Texture(const Texture& other);

  virtual int width() const = 0;
  virtual int height() const = 0;
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  // Changes whenever the pixels a backend shows change; unique across all textures.
  std::uint64_t version() const { return version_; }

 protected:
  void BumpVersion();

 private:
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  std::uint64_t version_ = 0;
};

// A process-wide counter for versions of meshes and textures, so a (pointer, version) pair
// never names two different contents.
std::uint64_t NextContentVersion();

}  // namespace engine
