/*
 * Holds an image as RGBA pixels in memory, bottom row first, and moves it to and from image files,
 * colour lists and the render system. Single-pixel access goes through one index function that
 * applies the texture's wrap mode, so coordinates outside the image are valid there. Block writes
 * check their bounds instead. Construction, Reinitialize and LoadImage take a new content version,
 * while the pixel setters, Fill and ReadPixels leave it unchanged.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
int WrapCoord(int v, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat: {
      int m = v % size;
      return m < 0 ? m + size : m;
    }
    case TextureWrapMode::Mirror: {
      // One period is the image followed by its reflection. With size 4, v = 4 gives 3, v = 5
      // gives 2, and v = -1 becomes 7 and then 0.
      int period = size * 2;
      int m = v % period;
      if (m < 0) m += period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
      // Reflects once about the lower edge, so -1 reads 0 and -3 reads 2; beyond the image's size
      // the last pixel repeats.
      v = v < 0 ? -v - 1 : v;
      return std::min(v, size - 1);
    case TextureWrapMode::Clamp:
      break;
  }
  return std::clamp(v, 0, size - 1);
}
}  // namespace

// Sizes are raised to at least 1, because wrapping divides by the size and clamps to size - 1.
Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(255, 255, 255, 255));
  BumpVersion();
}

int Texture2D::Index(int x, int y) const {
  return WrapCoord(y, height_, wrapMode()) * width_ + WrapCoord(x, width_, wrapMode());
}

Color Texture2D::GetPixel(int x, int y) const { return Color(pixels_[Index(x, y)]); }
Color32 Texture2D::GetPixel32(int x, int y) const { return pixels_[Index(x, y)]; }

// Pixel centres lie at half positions. With width 4 and u = 0, fx is -0.5, so columns -1 and 0 are
// mixed equally; under Repeat column -1 is 3, under Clamp it is 0.
Color Texture2D::GetPixelBilinear(float u, float v) const {
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
  return Color::LerpUnclamped(Color::LerpUnclamped(a, b, tx), Color::LerpUnclamped(c, d, tx), ty);
}

void Texture2D::SetPixel(int x, int y, Color color) { pixels_[Index(x, y)] = Color32(color); }
void Texture2D::SetPixel32(int x, int y, Color32 color) { pixels_[Index(x, y)] = color; }

std::vector<Color> Texture2D::GetPixels() const { return std::vector<Color>(pixels_.begin(), pixels_.end()); }

// Reads through the wrap mode, so a block may reach past the edges and still returns its full
// size, row by row from the bottom.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  std::vector<Color> out;
  if (blockWidth <= 0 || blockHeight <= 0) return out;
  out.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
  for (int j = 0; j < blockHeight; ++j) {
    for (int i = 0; i < blockWidth; ++i) out.push_back(GetPixel(x + i, y + j));
  }
  return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  if (colors.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels: the colour count does not match the texture");
    return false;
  }
  std::transform(colors.begin(), colors.end(), pixels_.begin(), [](Color c) { return Color32(c); });
  return true;
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
  // Everything is checked before the first write, so a refused block leaves the texture untouched.
  // A block of zero width or height with an empty list succeeds and writes nothing.
  if (blockWidth < 0 || blockHeight < 0 || colors.size() != static_cast<std::size_t>(blockWidth) * blockHeight ||
      x < 0 || y < 0 || x + blockWidth > width_ || y + blockHeight > height_) {
    Log::Error("Texture2D.SetPixels: the block does not fit the texture");
    return false;
  }
  for (int j = 0; j < blockHeight; ++j) {
    for (int i = 0; i < blockWidth; ++i) pixels_[(y + j) * width_ + x + i] = Color32(colors[j * blockWidth + i]);
  }
  return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels32: the colour count does not match the texture");
    return false;
  }
  pixels_ = colors;
  return true;
}

void Texture2D::Fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), Color32(color)); }

// Old pixels are discarded and not rescaled; the texture comes back opaque white.
void Texture2D::Reinitialize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(255, 255, 255, 255));
  BumpVersion();
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
  // The decoder takes its length as an int, so larger inputs are refused before the cast. On this
  // or a failed decode the texture keeps its old size and pixels.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the copy below
  // steps by 4.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!decoded) return false;
  width_ = w;
  height_ = h;
  pixels_.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // With h = 3, texture row 0 comes from image row 2.
    const stbi_uc* row = decoded + static_cast<std::size_t>(h - 1 - y) * w * 4;  // image rows run top-down
    for (int x = 0; x < w; ++x) pixels_[y * w + x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
  }
  stbi_image_free(decoded);
  BumpVersion();
  return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The 1 by 1 size is a placeholder that LoadImage replaces.
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImage(bytes)) return nullptr;
  auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last extension is cut: "art/hero.idle.png" is named "hero.idle".
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
  texture->SetName(name);
  return texture;
}

// Rows are flipped back to top-down order, undoing what LoadImage does. The writer hands its
// output to the callback, which appends it to png through the context pointer. If encoding fails
// the result stays empty, and SavePng relies on that.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<std::uint8_t> rows(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = rows.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      const Color32& c = pixels_[y * width_ + x];
      row[x * 4] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        auto* bytes = static_cast<std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
      },
      &png, width_, height_, 4, rows.data(), width_ * 4);
  return png;
}

bool Texture2D::SavePng(const std::string& path) const {
  std::vector<std::uint8_t> png = EncodeToPNG();
  if (png.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose comes first in the condition so that the file is closed even after a short write. Its
  // result counts too, because buffered data may only fail to reach the disk at that point.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

// Copies from the active render texture, truncating the source rectangle to whole pixels. An empty
// rectangle returns quietly, before anything is read.
void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  std::vector<Color32> block;
  if (w <= 0 || h <= 0) return;
  if (!RenderSystem::Get().ReadPixels(RenderTexture::active(), sx, sy, w, h, block)) {
    Log::Error("Texture2D.ReadPixels: nothing to read from");
    return;
  }
  for (int j = 0; j < h; ++j) {
    int ty = destY + j;
    if (ty < 0 || ty >= height_) continue;
    for (int i = 0; i < w; ++i) {
      // Pixels that land outside the texture are dropped, not wrapped: with destX = -2, source
      // column 2 is the first one kept and lands in column 0.
      int tx = destX + i;
      if (tx < 0 || tx >= width_) continue;
      pixels_[ty * width_ + tx] = block[static_cast<std::size_t>(j) * w + i];
    }
  }
}

}  // namespace engine
