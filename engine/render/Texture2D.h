#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// An RGBA8 image held on the CPU. Pixel (0, 0) is the bottom-left one. Pixel writes are seen
// by CPU readers at once; a GPU backend re-uploads after Apply.
class Texture2D : public Texture {
 public:
  // A new texture is opaque white.
  Texture2D(int width, int height, std::string name = "");

  int width() const override { return width_; }
  int height() const override { return height_; }

  // Out-of-range coordinates wrap or clamp as the wrap mode says.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // Bilinear sample at normalised coordinates.
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color color);
  void SetPixel32(int x, int y, Color32 color);
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // False (and nothing written) when the count does not match the texture or block.
  bool SetPixels(const std::vector<Color>& colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  bool SetPixels32(const std::vector<Color32>& colors);
  void Fill(Color color);
  // Direct access for painters and backends; call Apply after writing.
  Color32* data() { return pixels_.data(); }
  const Color32* data() const { return pixels_.data(); }

  // Makes the current pixels the ones a backend shows.
  void Apply() { BumpVersion(); }
  // New size; the contents become opaque white.
  void Reinitialize(int width, int height);

  // Decodes a PNG (or JPEG, BMP, TGA) into this texture, resizing it. False on bad data.
  bool LoadImage(const std::vector<std::uint8_t>& bytes);
  static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
  std::vector<std::uint8_t> EncodeToPNG() const;
  bool SavePng(const std::string& path) const;

  // Copies `source` (pixels, bottom-left origin) of the active render texture (or of the last
  // frame when none is active) to (destX, destY) of this texture.
  void ReadPixels(Rect source, int destX, int destY);

 private:
  int Index(int x, int y) const;
  int width_;
  int height_;
  std::vector<Color32> pixels_;
};

}  // namespace engine
