/*
 * Draws triangles into a colour and depth buffer on the CPU, for 3D camera passes and for the 2D
 * canvas. A pass carries each vertex through skinning, lighting and projection, clips the triangle
 * at the near plane, divides by w and hands screen corners to one shared triangle filler. The
 * canvas painter enters at that filler with pixel positions and no depth. Both give the filler a
 * callback that samples the texture and blends into the target, so fill rules and texture lookup
 * are the same for either path. Items are drawn in list order, which decides how blended ones
 * stack.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct Vary {
  float v[6];  // u, v, r, g, b, a
};

// A corner before the divide by w. Near-plane clipping interpolates position and attributes here,
// where both still vary linearly along an edge.
struct ClipVertex {
  glm::vec4 clip;
  Vary vary;
};

struct ScreenVertex {
  float x, y, z, invW;
  Vary vary;  // divided by w
};

// With blending, src is laid over dst by its clamped alpha: alpha 0.25 takes a quarter of src and
// three quarters of dst. Coverage adds up the same way, so 0.25 over an opaque pixel stays 1.
// Without blending dst is ignored and src's alpha is stored as it is.
Color32 Blend(Color32 dst, Color src, bool blend) {
  if (!blend) return Color32(src);
  float a = Mathf::Clamp01(src.a);
  Color d(dst);
  return Color32(Color(src.r * a + d.r * (1 - a), src.g * a + d.g * (1 - a), src.b * a + d.b * (1 - a), a + d.a * (1 - a)));
}

int WrapIndex(int i, int n, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Repeat) {
    // C++ remainders keep the sign of the dividend, so negatives need lifting: i = -1 with n = 4
    // gives -1, then 3.
    int m = i % n;
    return m < 0 ? m + n : m;
  }
  return std::clamp(i, 0, n - 1);
}

// Rasterises one screen-space triangle; `shade` gets the interpolated attributes. Pixel
// centres on an edge belong to one triangle only (the top-left rule), so shared edges of
// blended triangles are not drawn twice.
template <class Shade>
void Raster(ScreenVertex a, ScreenVertex b, ScreenVertex c, int minX, int minY, int maxX, int maxY, bool perspective,
            Shade&& shade) {
  // Twice the signed area, positive for counter-clockwise corners with y up. A degenerate triangle
  // has to leave here because the weights below divide by it.
  float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (area == 0.0f) return;
  if (area < 0.0f) {
    // Swapping two corners makes either winding counter-clockwise, so "inside" means all three
    // edge values are non-negative. It must come before the ownership flags, which depend on edge
    // direction. Culling is therefore the caller's job.
    std::swap(b, c);
    area = -area;
  }
  auto edge = [](const ScreenVertex& p, const ScreenVertex& q, float x, float y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  // Counter-clockwise (y up): an edge going down is a left edge, a flat one going left a top edge.
  auto owns = [](const ScreenVertex& p, const ScreenVertex& q) { return q.y < p.y || (q.y == p.y && q.x < p.x); };
  const bool own0 = owns(b, c), own1 = owns(c, a), own2 = owns(a, b);
  // The box of pixels to test, cut to the allowed rectangle. The maximum bounds are exclusive on
  // entry, hence the - 1 for the inclusive loops.
  int x0 = std::max(minX, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int x1 = std::min(maxX - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  int y0 = std::max(minY, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int y1 = std::min(maxY - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  float inv = 1.0f / area;
  for (int y = y0; y <= y1; ++y) {
    float py = y + 0.5f;
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f;
      float e0 = edge(b, c, px, py), e1 = edge(c, a, px, py), e2 = edge(a, b, px, py);
      if (e0 < 0.0f || e1 < 0.0f || e2 < 0.0f) continue;
      if ((e0 == 0.0f && !own0) || (e1 == 0.0f && !own1) || (e2 == 0.0f && !own2)) continue;
      // Each edge value belongs to the corner opposite that edge, and the three add up to the
      // area, so the weights add up to 1.
      float w0 = e0 * inv, w1 = e1 * inv, w2 = e2 * inv;
      float z = a.z * w0 + b.z * w1 + c.z * w2;
      // Attributes arrive divided by w, and those quotients are linear on screen; dividing by the
      // interpolated 1/w restores the true value. Depth was already divided and is used directly.
      // Flat 2D input skips the division by using 1.
      float iw = perspective ? a.invW * w0 + b.invW * w1 + c.invW * w2 : 1.0f;
      Vary out;
      for (int k = 0; k < 6; ++k) out.v[k] = (a.vary.v[k] * w0 + b.vary.v[k] * w1 + c.vary.v[k] * w2) / iw;
      shade(x, y, z, out);
    }
  }
}

}  // namespace

// The colour buffer is borrowed, so it must be non-null and outlive its use here. Its old pixels
// are not cleared, while depth restarts at 1, the far plane.
void SoftwareTarget::Resize(int w, int h, std::vector<Color32>* colorBuffer) {
  width = w;
  height = h;
  color = colorBuffer;
  color->resize(static_cast<std::size_t>(w) * h);
  depth.assign(static_cast<std::size_t>(w) * h, 1.0f);
}

Color SoftwareRasterizer::Sample(const Texture* texture, float u, float v) {
  if (!texture) return Color::white();
  const Color32* px = nullptr;
  int w = texture->width(), h = texture->height();
  if (auto* t2 = dynamic_cast<const Texture2D*>(texture)) {
    px = t2->data();
  } else if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
    // A render texture whose CPU pixels don't match its size can't be indexed by that size, so it
    // reads as transparent.
    if (rt->pixels().size() != static_cast<std::size_t>(w) * h) return Color::clear();
    px = rt->pixels().data();
  }
  if (!px) return Color::white();
  TextureWrapMode mode = texture->wrapMode();
  if (texture->filterMode() == FilterMode::Point) {
    int x = WrapIndex(static_cast<int>(std::floor(u * w)), w, mode), y = WrapIndex(static_cast<int>(std::floor(v * h)), h, mode);
    return Color(px[y * w + x]);
  }
  // Texel centres sit at half positions, hence the shift by 0.5. With w = 4 and u = 0.5, fx is
  // 1.5, so texels 1 and 2 are mixed equally. Neighbours are wrapped separately, which lets Repeat
  // blend across the seam.
  float fx = u * w - 0.5f, fy = v * h - 0.5f;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  int xa = WrapIndex(ix, w, mode), xb = WrapIndex(ix + 1, w, mode), ya = WrapIndex(iy, h, mode), yb = WrapIndex(iy + 1, h, mode);
  Color c00(px[ya * w + xa]), c10(px[ya * w + xb]), c01(px[yb * w + xa]), c11(px[yb * w + xb]);
  return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

void SoftwareRasterizer::DrawPass(const CameraPass& pass, SoftwareTarget& target) {
  // The viewport is rounded to whole pixels and cut to the target; nothing outside it is cleared
  // or drawn. The projection below still uses the uncut viewport, so a partly hidden view is
  // cropped and not squeezed.
  int vx0 = std::max(0, static_cast<int>(std::lround(pass.viewport.xMin())));
  int vy0 = std::max(0, static_cast<int>(std::lround(pass.viewport.yMin())));
  int vx1 = std::min(target.width, static_cast<int>(std::lround(pass.viewport.xMax())));
  int vy1 = std::min(target.height, static_cast<int>(std::lround(pass.viewport.yMax())));
  if (vx0 >= vx1 || vy0 >= vy1) return;
  std::vector<Color32>& color = *target.color;
  bool clearColor = pass.clearFlags == CameraClearFlags::SolidColor || pass.clearFlags == CameraClearFlags::Skybox;
  bool clearDepth = pass.clearFlags != CameraClearFlags::Nothing;
  Color32 bg(pass.background);
  for (int y = vy0; y < vy1; ++y) {
    for (int x = vx0; x < vx1; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * target.width + x;
      if (clearColor) color[i] = bg;
      if (clearDepth) target.depth[i] = 1.0f;
    }
  }

  glm::mat4 viewProj = pass.projection.m * pass.view.m;
  float vw = pass.viewport.width, vh = pass.viewport.height, vx = pass.viewport.x, vy = pass.viewport.y;
  for (const DrawItem& item : pass.items) {
    if (item.shadowOnly) continue;
    const GeometryBuffer& g = item.geometry ? *item.geometry : pass.billboards;
    glm::mat4 mvp = viewProj * item.model.m;
    // The inverse transpose keeps normals perpendicular to surfaces under non-uniform scale.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model.m)));
    bool skinned = item.boneCount > 0 && g.skin.size() == g.vertices.size() &&
                   item.firstBone + item.boneCount <= pass.bones.size();
    auto toClip = [&](std::uint32_t index) {
      const RenderVertex& v = g.vertices[index];
      ClipVertex cv;
      glm::vec4 position(v.position.glm(), 1.0f), normal(v.normal.glm(), 0.0f);
      if (skinned) {
        const SkinVertex& s = g.skin[index];
        // Starts with the identity scaled by the weight left over, so weights of 0.5 and 0.25 keep
        // a quarter of the vertex unskinned, and a vertex with no weights stays put.
        glm::mat4 m(1.0f - (s.weights[0] + s.weights[1] + s.weights[2] + s.weights[3]));
        for (int k = 0; k < 4; ++k) {
          if (s.weights[k] > 0.0f && s.bones[k] < item.boneCount) m += s.weights[k] * pass.bones[item.firstBone + s.bones[k]].m;
        }
        position = m * position;
        normal = m * normal;
      }
      cv.clip = mvp * position;
      Color c = Color(v.color) * item.tint;
      if (item.lit) {
        Vector3 n(glm::normalize(normalMatrix * glm::vec3(normal)));
        float diffuse = std::max(0.0f, Vector3::Dot(n, -pass.light.sunDirection));
        Color l = pass.light.ambient + (pass.light.hasSun ? pass.light.sunColor * diffuse : Color::clear());
        c = Color(c.r * l.r, c.g * l.g, c.b * l.b, c.a);
      }
      // Emission is added after lighting, so it shows even where no light reaches.
      c = Color(c.r + item.emission.r, c.g + item.emission.g, c.b + item.emission.b, c.a);
      float u = v.uv.x * item.textureST.x + item.textureST.z, t = v.uv.y * item.textureST.y + item.textureST.w;
      cv.vary = {{u, t, c.r, c.g, c.b, c.a}};
      return cv;
    };
    auto toScreen = [&](const ClipVertex& cv) {
      ScreenVertex s;
      float iw = 1.0f / cv.clip.w;
      s.x = vx + (cv.clip.x * iw * 0.5f + 0.5f) * vw;
      s.y = vy + (cv.clip.y * iw * 0.5f + 0.5f) * vh;
      s.z = cv.clip.z * iw * 0.5f + 0.5f;
      s.invW = iw;
      for (int k = 0; k < 6; ++k) s.vary.v[k] = cv.vary.v[k] * iw;
      return s;
    };
    // Only the near plane is clipped as geometry, so pixels beyond the far plane are dropped here.
    // At equal depth the earlier draw stays. Transparent pixels are tested against depth but don't
    // write it, so one never hides a later draw.
    auto shade = [&](int x, int y, float z, const Vary& a) {
      if (z < 0.0f || z > 1.0f) return;
      std::size_t i = static_cast<std::size_t>(y) * target.width + x;
      if (z >= target.depth[i]) return;
      Color tex = Sample(item.texture, a.v[0], a.v[1]);
      Color c(a.v[2] * tex.r, a.v[3] * tex.g, a.v[4] * tex.b, a.v[5] * tex.a);
      color[i] = Blend(color[i], c, item.transparent);
      if (!item.transparent) target.depth[i] = z;
    };
    std::uint32_t end = std::min<std::uint32_t>(item.firstIndex + item.indexCount, static_cast<std::uint32_t>(g.indices.size()));
    for (std::uint32_t t = item.firstIndex; t + 2 < end; t += 3) {
      ClipVertex in[3] = {toClip(g.indices[t]), toClip(g.indices[t + 1]), toClip(g.indices[t + 2])};
      // Clip against the near plane (z > -w), leaving a polygon of up to four corners.
      ClipVertex poly[4];
      int n = 0;
      for (int k = 0; k < 3; ++k) {
        const ClipVertex& p = in[k];
        const ClipVertex& q = in[(k + 1) % 3];
        float dp = p.clip.z + p.clip.w, dq = q.clip.z + q.clip.w;
        if (dp >= 0.0f) poly[n++] = p;
        if ((dp >= 0.0f) != (dq >= 0.0f)) {
          // The share of the way from p to q where z + w reaches zero: dp = 1 and dq = -3 give
          // 0.25. One corner behind the plane leaves four corners, two leave three, and three
          // leave none.
          float s = dp / (dp - dq);
          ClipVertex m;
          m.clip = p.clip + (q.clip - p.clip) * s;
          for (int j = 0; j < 6; ++j) m.vary.v[j] = p.vary.v[j] + (q.vary.v[j] - p.vary.v[j]) * s;
          if (n < 4) poly[n++] = m;
        }
      }
      if (n < 3) continue;
      ScreenVertex sv[4];
      for (int k = 0; k < n; ++k) sv[k] = toScreen(poly[k]);
      // Splits the polygon into a fan around its first corner; four corners give 0-1-2 and 0-2-3.
      // Their shared diagonal isn't blended twice, thanks to the filler's edge rule.
      for (int k = 1; k + 1 < n; ++k) {
        const ScreenVertex &a = sv[0], &b = sv[k], &c = sv[k + 1];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (item.cullBackFaces && area > 0.0f) continue;  // counter-clockwise on screen: a back face
        Raster(a, b, c, vx0, vy0, vx1, vy1, true, shade);
      }
    }
  }
}

// Vertex positions are already target pixels, so no transform is applied. There is no depth test:
// later triangles blend over earlier ones, inside the current clip rectangle. A triangle with an
// index past the vertex count is skipped and the rest are still drawn.
void SoftwarePainter::DrawTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                                    std::size_t indexCount, const Texture* texture) {
  Rect clip = clipRect();
  int x0 = std::max(0, static_cast<int>(std::lround(clip.xMin())));
  int y0 = std::max(0, static_cast<int>(std::lround(clip.yMin())));
  int x1 = std::min(target_.width, static_cast<int>(std::lround(clip.xMax())));
  int y1 = std::min(target_.height, static_cast<int>(std::lround(clip.yMax())));
  if (x0 >= x1 || y0 >= y1) return;
  std::vector<Color32>& color = *target_.color;
  auto toScreen = [](const Vertex2D& v) {
    Color c(v.color);
    return ScreenVertex{v.position.x, v.position.y, 0.0f, 1.0f, {{v.uv.x, v.uv.y, c.r, c.g, c.b, c.a}}};
  };
  auto shade = [&](int x, int y, float, const Vary& a) {
    Color tex = SoftwareRasterizer::Sample(texture, a.v[0], a.v[1]);
    Color c(a.v[2] * tex.r, a.v[3] * tex.g, a.v[4] * tex.b, a.v[5] * tex.a);
    std::size_t i = static_cast<std::size_t>(y) * target_.width + x;
    color[i] = Blend(color[i], c, true);
  };
  for (std::size_t t = 0; t + 2 < indexCount; t += 3) {
    if (indices[t] >= vertexCount || indices[t + 1] >= vertexCount || indices[t + 2] >= vertexCount) continue;
    Raster(toScreen(vertices[indices[t]]), toScreen(vertices[indices[t + 1]]), toScreen(vertices[indices[t + 2]]), x0, y0,
           x1, y1, false, shade);
  }
}

}  // namespace engine
