/*
 * Resets a CameraPass, copies the camera, light and fog state into it, then turns renderers and
 * particle systems into DrawItems and sorts them. Meshes go through GeometryCache, a per-engine
 * store of vertex and index buffers, and their items point straight into it. Sprites, lines,
 * trails and particles are written by BillboardWriter into the one buffer pass.billboards, and
 * their items carry a null geometry and an index range. The pass must therefore be drawn while the
 * cached buffers still exist; Sweep spares those used in the last 120 frames.
 */
#include "engine/render/PassBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {

namespace {

// Interleaved copies of the meshes drawn, by source, rebuilt when a source's version changes
// and dropped when unused for a while.
struct GeometryCache : EngineModule {
  explicit GeometryCache(Engine&) {}
  struct Entry {
    GeometryBuffer buffer;
    std::int64_t lastUsed = 0;
    const Mesh* mesh = nullptr;  // what the buffer was built from, at that version
    std::uint64_t meshVersion = 0;
    bool skinned = false;
  };
  // Get hands out references into this map and DrawItems keep their addresses. An unordered_map
  // leaves its elements in place when it grows, so adding a mesh later in the same pass does not
  // break earlier items.
  std::unordered_map<std::uint64_t, Entry> entries;
  std::int64_t lastSweep = 0;
  std::shared_ptr<Texture2D> particleTexture;

  // Does its work at most once per 60 frames. An entry last used at frame 100 survives a sweep at
  // 180 (80 frames unused) and is dropped by one at 240 (140 unused).
  void Sweep() {
    std::int64_t now = Time::frameCount();
    if (now - lastSweep < 60) return;
    lastSweep = now;
    std::erase_if(entries, [now](auto& kv) { return now - kv.second.lastUsed > 120; });
  }

  // `skinned`: with the mesh's bone weights, for draws that move the vertices by bones.
  const GeometryBuffer& Get(std::uint64_t id, std::uint64_t version, const Mesh& mesh, const std::vector<Vector3>* positions,
                            const std::vector<Vector3>* normals, bool skinned = false) {
    // An unseen id gets an empty entry here. The frame is stamped on hits too, which is what keeps
    // a buffer in steady use from being swept.
    Entry& e = entries[id];
    e.lastUsed = Time::frameCount();
    // A hit compares id and version alone, so the caller must pass a new version whenever the
    // positions or normals it supplies have changed.
    if (e.buffer.id == id && e.buffer.version == version) return e.buffer;
    GeometryBuffer& g = e.buffer;
    const auto& p = positions ? *positions : mesh.vertices();
    const auto& n = normals ? *normals : mesh.normals();
    // The same mesh at the same version means UVs, colours, weights and triangles still hold, and
    // the equal vertex count keeps the indices in range. indexVersion stays as it was on this
    // path, since the indices are untouched.
    if (g.id == id && e.mesh == &mesh && e.meshVersion == mesh.version() && e.skinned == skinned && g.vertices.size() == p.size()) {
      // A deformed mesh changed shape again: only its positions and normals changed.
      for (std::size_t i = 0; i < p.size(); ++i) {
        g.vertices[i].position = p[i];
        g.vertices[i].normal = i < n.size() ? n[i] : Vector3::back();
      }
      g.version = version;
      return g;
    }
    g.id = id;
    g.version = version;
    // Renewed on a full rebuild alone, so index data can be told apart from vertex data that
    // merely moved.
    g.indexVersion = NextContentVersion();
    e.mesh = &mesh;
    e.meshVersion = mesh.version();
    e.skinned = skinned;
    // Without this, a buffer rebuilt for unskinned drawing would keep its old bone weights.
    g.skin.clear();
    if (skinned) {
      const auto& bw = mesh.boneWeights();
      const int bones = static_cast<int>(mesh.bindposes().size());
      // Sized to the vertices even if the mesh has fewer weights; the remaining vertices keep a
      // default SkinVertex.
      g.skin.resize(p.size());
      for (std::size_t i = 0; i < p.size() && i < bw.size(); ++i) {
        // Weights of missing bones are left out and the rest scaled to sum to 1, as the CPU
        // skinning does.
        SkinVertex& s = g.skin[i];
        float total = 0.0f;
        int k = 0;
        for (int slot = 0; slot < 4; ++slot) {
          float w = bw[i].weight(slot);
          int b = bw[i].boneIndex(slot);
          // Kept weights are packed to the front through `k`. With weights 0.5, 0.3 and 0.2 where
          // the second bone is missing, 0.5 and 0.2 remain with a total of 0.7, and become about
          // 0.71 and 0.29.
          if (w <= 0.0f || b < 0 || b >= bones) continue;
          s.bones[k] = static_cast<std::uint8_t>(b);
          s.weights[k] = w;
          total += w;
          ++k;
        }
        // When no weight was kept, `k` is 0 and the loop does not run, so there is no division by
        // a zero total.
        for (int j = 0; j < k; ++j) s.weights[j] /= total;
      }
    }
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    g.vertices.resize(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      RenderVertex& v = g.vertices[i];
      v.position = p[i];
      // Meshes may have fewer normals, UVs or colours than vertices; the gaps get a back-facing
      // normal, a zero UV and white.
      v.normal = i < n.size() ? n[i] : Vector3::back();
      v.uv = i < uv.size() ? uv[i] : Vector2::zero();
      v.color = i < col.size() ? Color32(col[i]) : Color32(255, 255, 255, 255);
    }
    g.indices.clear();
    g.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const auto& tris = mesh.GetTriangles(s);
      // All sub-meshes share one index list. Two with 36 and 12 indices get the ranges {0, 36} and
      // {36, 12}. An empty one still gets a range, so that range n stays paired with material slot
      // n.
      GeometryBuffer::Range r{static_cast<std::uint32_t>(g.indices.size()), static_cast<std::uint32_t>(tris.size())};
      for (int i : tris) g.indices.push_back(static_cast<std::uint32_t>(i));
      g.submeshes.push_back(r);
    }
    return g;
  }

  // Built on first use and then kept: a white disc whose alpha fades from the centre to zero at
  // the rim, for particle systems whose material has no texture.
  const Texture2D* ParticleTexture() {
    if (!particleTexture) {
      const int n = 32;
      particleTexture = std::make_shared<Texture2D>(n, n, "Default-Particle");
      particleTexture->SetWrapMode(TextureWrapMode::Clamp);
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
          // Maps the pixel's centre to -1..1. Pixel 0 gives -0.969 on each axis, so a corner lies
          // about 1.37 from the middle and its alpha clamps to 0.
          float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
          float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
          particleTexture->SetPixel(x, y, Color(1, 1, 1, a * a));
        }
      }
      particleTexture->Apply();
    }
    return particleTexture.get();
  }
};

// Copies the material's resolved values. Without a material the item keeps its defaults, so
// callers make their own overrides after this call.
void FillMaterial(DrawItem& item, const Material* m) {
  if (!m) return;
  const Material::Resolved& r = m->resolved();
  item.tint = r.tint;
  item.emission = r.emission;
  item.texture = r.texture;
  item.textureST = r.textureST;
  item.lit = r.lit;
  item.queue = r.queue;
  // A tint that is not fully opaque makes the draw transparent but leaves its queue alone; the
  // sort then puts it after the opaque draws of that queue.
  item.transparent = r.queue >= 3000 || r.tint.a < 0.999f;
}

// Appends world-space triangles to pass.billboards. Call Begin, then write vertices and quads,
// then Finish, which covers everything added since Begin; two draws must not be interleaved.
struct BillboardWriter {
  CameraPass& pass;
  Vector3 camRight, camUp, camForward;

  std::uint32_t first = 0;
  void Begin() { first = static_cast<std::uint32_t>(pass.billboards.indices.size()); }
  std::uint32_t Vertex(Vector3 p, Vector2 uv, Color c) {
    pass.billboards.vertices.push_back({p, -camForward, uv, Color32(c)});
    return static_cast<std::uint32_t>(pass.billboards.vertices.size() - 1);
  }
  // The corners must go round the outline in order: the triangles a-b-c and a-c-d share the
  // diagonal a-c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    pass.billboards.indices.insert(pass.billboards.indices.end(), {a, b, c, a, c, d});
  }
  // A strip through `points` facing the camera, with a width and colour per point.
  void Strip(const std::vector<Vector3>& points, const std::vector<float>& widths, const std::vector<Color>& colors) {
    std::size_t n = points.size();
    if (n < 2) return;
    float total = 0.0f;
    // The full length is needed first, because u follows distance and not point number: points at
    // 0, 1 and 4 along a line get u = 0, 0.25 and 1.
    for (std::size_t i = 1; i < n; ++i) total += Vector3::Distance(points[i - 1], points[i]);
    float run = 0.0f;
    std::uint32_t prevL = 0, prevR = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) run += Vector3::Distance(points[i - 1], points[i]);
      // The direction runs from the previous point to the next one, which smooths the corners; at
      // either end the point itself stands in for the missing neighbour.
      Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
      Vector3 toCamera = (pass.cameraPosition - points[i]).normalized();
      // In an orthographic view all lines of sight are parallel, so one direction serves every
      // point.
      if (pass.camera && pass.camera->orthographic()) toCamera = -camForward;
      Vector3 side = Vector3::Cross(tangent, toCamera).normalized() * (widths[i] * 0.5f);
      // Points that all coincide give a total of 0; u is then 0 instead of a division by zero.
      float u = total > 0.0f ? run / total : 0.0f;
      std::uint32_t l = Vertex(points[i] - side, {u, 0.0f}, colors[i]);
      std::uint32_t r = Vertex(points[i] + side, {u, 1.0f}, colors[i]);
      // Each point after the first closes one quad with the pair before it, so three points give 6
      // vertices and 12 indices.
      if (i > 0) Quad(prevL, l, r, prevR);
      prevL = l;
      prevR = r;
    }
  }
  // The overrides must follow FillMaterial, which would otherwise put the material's own values
  // back. A null geometry marks the range as belonging to pass.billboards. The queue is raised to
  // at least 3000 (2000 becomes 3000, 3100 stays), so these draws sort with the transparent ones.
  DrawItem Finish(const Material* material, float distance) {
    DrawItem item;
    FillMaterial(item, material);
    item.geometry = nullptr;
    item.firstIndex = first;
    item.indexCount = static_cast<std::uint32_t>(pass.billboards.indices.size()) - first;
    item.lit = false;
    item.transparent = true;
    item.cullBackFaces = false;
    item.queue = std::max(item.queue, 3000);
    item.distance = distance;
    return item;
  }
};

}  // namespace

void PassBuilder::Build(Camera& camera, bool overlay, RenderTexture* target, int targetWidth, int targetHeight,
                        CameraPass& pass) {
  GeometryCache& cache = Engine::current().Module<GeometryCache>();
  // Done before any item is made, so that no pointer taken below can be dropped by it.
  cache.Sweep();
  pass.camera = &camera;
  pass.overlay = overlay;
  pass.target = target;
  pass.targetWidth = targetWidth;
  pass.targetHeight = targetHeight;
  Rect r = camera.rect();
  // The camera's rect is a fraction of the target: (0.5, 0, 0.5, 1) on 1920 x 1080 becomes (960,
  // 0, 960, 1080) in pixels.
  pass.viewport = Rect(r.x * targetWidth, r.y * targetHeight, r.width * targetWidth, r.height * targetHeight);
  // An overlay camera clears depth alone, keeping the colours already drawn beneath it.
  pass.clearFlags = overlay ? CameraClearFlags::Depth : camera.clearFlags();
  pass.background = camera.backgroundColor();
  pass.view = camera.worldToCameraMatrix();
  pass.projection = camera.projectionMatrix();
  Transform* ct = camera.transform();
  pass.cameraPosition = ct->position();
  // The pass may hold an earlier build. Clearing the vectors keeps their capacity, so a reused
  // pass seldom needs to allocate.
  pass.items.clear();
  pass.billboards.vertices.clear();
  pass.billboards.indices.clear();
  pass.billboards.submeshes.clear();
  pass.bones.clear();
  pass.billboards.id = 0;
  pass.billboards.version = 0;

  LightSetup& light = pass.light;
  // The sun and fog fields are filled conditionally below; without this reset a removed sun or
  // disabled fog would linger from the last build.
  light = LightSetup{};
  light.ambient = RenderSettings::ambientLight();
  if (RenderSettings::ambientMode() == AmbientMode::Trilight) {
    light.ambientEquator = RenderSettings::ambientEquatorColor();
    light.ambientGround = RenderSettings::ambientGroundColor();
  } else {
    // Outside Trilight mode the three ambient colours are equal, so the ambient light does not
    // vary with direction.
    light.ambientEquator = light.ambientGround = light.ambient;
  }
  if (Light* sun = RenderSettings::ActiveSun()) {
    light.hasSun = true;
    light.sunDirection = sun->transform()->forward();
    light.sunColor = sun->color() * sun->intensity();
    light.sunShadows = sun->shadows() != LightShadows::None && RenderSettings::shadowDistance() > 0.0f;
    light.softShadows = sun->shadows() == LightShadows::Soft;
    light.shadowStrength = Mathf::Clamp01(sun->shadowStrength());
    light.shadowDistance = RenderSettings::shadowDistance();
  }
  if (RenderSettings::fog()) {
    light.fogMode = static_cast<int>(RenderSettings::fogMode());
    light.fogColor = RenderSettings::fogColor();
    light.fogDensity = RenderSettings::fogDensity();
    light.fogStart = RenderSettings::fogStartDistance();
    light.fogEnd = RenderSettings::fogEndDistance();
  }
  light.skyZenith = RenderSettings::skyZenithColor();
  light.skyHorizon = RenderSettings::skyHorizonColor();
  light.skyGround = RenderSettings::skyGroundColor();

  Vector3 camForward = ct->forward();
  BillboardWriter bw{pass, ct->right(), ct->up(), camForward};
  // The view's six planes: meshes wholly outside are not drawn, though within reach of the
  // shadows they still cast them.
  glm::mat4 vp = pass.projection.m * pass.view.m;
  glm::vec4 planes[6];
  for (int i = 0; i < 3; ++i) {
    // A point is in view when -w <= x <= w in clip space, and likewise for y and z. Row 3 plus or
    // minus row i gives those two limits as planes whose positive side is inside. They are not
    // normalised, which is fine as inView uses just the sign.
    planes[2 * i] = glm::row(vp, 3) + glm::row(vp, i);
    planes[2 * i + 1] = glm::row(vp, 3) - glm::row(vp, i);
  }
  auto inView = [&](const Bounds& b) {
    for (const glm::vec4& p : planes) {
      float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
      // `r` is the box's reach along the plane's normal. For the plane x + 5 >= 0, a box centred
      // at x = -7 has d = -2: with extent 1 it is outside (-1), with extent 3 it crosses the plane
      // (1). The test may keep a box that is just outside a corner of the view, but does not
      // reject one that is partly inside.
      float r = std::abs(p.x) * b.extents.x + std::abs(p.y) * b.extents.y + std::abs(p.z) * b.extents.z;
      if (d + r < 0.0f) return false;
    }
    return true;
  };
  const float shadowReach = light.sunShadows ? light.shadowDistance * 2.0f : 0.0f;
  // Outside the view, a box still casts while its shadow can reach into it.
  auto castsInReach = [&](const Bounds& b) {
    // The extents' length is the radius of a sphere around the box. With a shadow distance of 50
    // the reach is 100, so a box of radius 3 counts up to 103 from the camera. Zero reach means no
    // sun shadows and turns the test off.
    return shadowReach > 0.0f && Vector3::Distance(b.center, pass.cameraPosition) <= shadowReach + b.extents.magnitude();
  };
  // Depth along the view direction, not straight-line distance; it is negative behind the camera.
  auto distanceTo = [&](Vector3 p) { return Vector3::Dot(p - pass.cameraPosition, camForward); };

  // Sub-mesh n drawn with material slot n.
  auto addSubmeshes = [&](Renderer& renderer, const GeometryBuffer& g, const Mesh& mesh, bool visible, std::uint32_t firstBone = 0,
                          std::uint32_t boneCount = 0) {
    const auto& mats = renderer.sharedMaterials();
    Matrix4x4 model = renderer.transform()->localToWorldMatrix();
    float dist = distanceTo(model.MultiplyPoint3x4(mesh.bounds().center));
    // Stops at the shorter list: sub-meshes without a slot and slots without a sub-mesh are not
    // drawn.
    for (std::size_t s = 0; s < g.submeshes.size() && s < mats.size(); ++s) {
      if (!mats[s] || g.submeshes[s].count == 0) continue;
      DrawItem item;
      FillMaterial(item, mats[s].get());
      item.geometry = &g;
      item.firstIndex = g.submeshes[s].first;
      item.indexCount = g.submeshes[s].count;
      item.model = model;
      item.sortingOrder = renderer.sortingOrder();
      item.distance = dist;
      item.castShadows = !item.transparent && renderer.shadowCastingMode() != ShadowCastingMode::Off;
      item.shadowOnly = !visible || renderer.shadowCastingMode() == ShadowCastingMode::ShadowsOnly;
      item.receiveShadows = renderer.receiveShadows();
      item.firstBone = firstBone;
      item.boneCount = boneCount;
      // An item that is neither seen nor casts has no use, such as a transparent sub-mesh of an
      // object outside the view.
      if (item.shadowOnly && !item.castShadows) continue;
      pass.items.push_back(item);
    }
  };

  RenderWorld& world = RenderWorld::Get();
  for (Renderer* renderer : world.renderers) {
    GameObject* go = renderer->gameObject();
    if (!camera.Draws(go->layer())) continue;
    const auto& mats = renderer->sharedMaterials();
    if (auto* mr = dynamic_cast<MeshRenderer*>(renderer)) {
      const Mesh* mesh = mr->drawnMesh();
      if (!mesh || mats.empty()) continue;
      Bounds box = mr->bounds();
      bool visible = inView(box);
      if (!visible && !castsInReach(box)) continue;
      // Keyed by the mesh and not the renderer, so all renderers of one mesh share a buffer, which
      // also lets the sort group their draws.
      const GeometryBuffer& g = cache.Get(static_cast<std::uint64_t>(mesh->GetInstanceID()), mesh->version(), *mesh, nullptr, nullptr);
      addSubmeshes(*renderer, g, *mesh, visible);
    } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      const Mesh* mesh = sr->sharedMesh().get();
      if (!mesh || mats.empty()) continue;
      const GeometryBuffer* g;
      auto id = static_cast<std::uint64_t>(sr->GetInstanceID());
      // Stays true when there are no skin matrices: such a renderer is not tested against the
      // view.
      bool visible = true;
      const std::vector<Matrix4x4>* skin = sr->skinning() ? &sr->skinMatrices() : nullptr;
      if (skin) {
        Bounds box = TransformBounds(sr->transform()->localToWorldMatrix(), sr->skinnedBounds(*skin));
        visible = inView(box);
        if (!visible && !castsInReach(box)) continue;
      }
      if (skin && mesh->bindposes().size() <= kMaxDrawBones) {
        // The bones move the vertices as they are drawn: only the blend shapes are applied here.
        g = &cache.Get(id, sr->shapeVersion(), *mesh, &sr->shapedVertices(), &sr->shapedNormals(), true);
        // Matrices of all skinned draws lie end to end in pass.bones. After a renderer with 20
        // bones, the next one starts at firstBone 20.
        auto first = static_cast<std::uint32_t>(pass.bones.size());
        pass.bones.insert(pass.bones.end(), skin->begin(), skin->end());
        addSubmeshes(*renderer, *g, *mesh, visible, first, static_cast<std::uint32_t>(skin->size()));
        continue;
      }
      // Reached without skin matrices or with more bind poses than kMaxDrawBones. Deformed
      // vertices belong to this renderer, so they are cached under its id; an undeformed mesh uses
      // the shared buffer.
      if (sr->deformed()) {
        g = &cache.Get(id, sr->deformVersion(), *mesh, &sr->deformedVertices(), &sr->deformedNormals());
      } else {
        g = &cache.Get(static_cast<std::uint64_t>(mesh->GetInstanceID()), mesh->version(), *mesh, nullptr, nullptr);
      }
      addSubmeshes(*renderer, *g, *mesh, visible);
    } else if (auto* sp = dynamic_cast<SpriteRenderer*>(renderer)) {
      const Sprite* sprite = sp->sprite().get();
      if (!sprite) continue;
      const Matrix4x4& m = sp->transform()->localToWorldMatrix();
      Bounds b = sprite->bounds();
      Vector3 mn = b.min(), mx = b.max();
      Rect uv = sprite->uvRect();
      float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
      // Flipping swaps texture coordinates, not corners, so the quad keeps its place and winding.
      if (sp->flipX()) std::swap(u0, u1);
      if (sp->flipY()) std::swap(v0, v1);
      Color c = sp->color();
      bw.Begin();
      // The corners go through the object's transform, so a sprite turns with its object and not
      // towards the camera.
      auto a = bw.Vertex(m.MultiplyPoint3x4({mn.x, mn.y, 0}), {u0, v0}, c);
      auto bb = bw.Vertex(m.MultiplyPoint3x4({mn.x, mx.y, 0}), {u0, v1}, c);
      auto cc = bw.Vertex(m.MultiplyPoint3x4({mx.x, mx.y, 0}), {u1, v1}, c);
      auto d = bw.Vertex(m.MultiplyPoint3x4({mx.x, mn.y, 0}), {u1, v0}, c);
      bw.Quad(a, bb, cc, d);
      DrawItem item = bw.Finish(mats.empty() ? nullptr : mats[0].get(), distanceTo(m.GetPosition()));
      // These replace what Finish took from the material. The vertex UVs already select the
      // sprite's part of the texture, so the material's scale and offset must not apply again.
      item.texture = sprite->texture().get();
      item.textureST = {1, 1, 0, 0};
      item.sortingOrder = sp->sortingOrder();
      pass.items.push_back(item);
    } else if (auto* lr = dynamic_cast<LineRenderer*>(renderer)) {
      std::vector<Vector3> pts = lr->WorldPoints();
      if (pts.size() < 2) continue;
      std::vector<float> widths(pts.size());
      std::vector<Color> colors(pts.size());
      for (std::size_t i = 0; i < pts.size(); ++i) {
        // Width and colour change evenly per point, whatever the spacing. At least two points are
        // certain here, so the divisor is not 0.
        float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
        widths[i] = Mathf::LerpUnclamped(lr->startWidth(), lr->endWidth(), t) * lr->widthMultiplier();
        colors[i] = Color::LerpUnclamped(lr->startColor(), lr->endColor(), t);
      }
      bw.Begin();
      bw.Strip(pts, widths, colors);
      DrawItem item = bw.Finish(mats.empty() ? nullptr : mats[0].get(), distanceTo(pts[pts.size() / 2]));
      item.sortingOrder = lr->sortingOrder();
      pass.items.push_back(item);
    } else if (auto* wt = dynamic_cast<WorldText*>(renderer)) {
      const GeometryBuffer* g = wt->Geometry();
      if (!g) continue;
      DrawItem item;
      FillMaterial(item, mats.empty() ? nullptr : mats[0].get());
      const Matrix4x4& m = wt->transform()->localToWorldMatrix();
      // Text has its own buffer and model matrix, so Finish cannot be used and its transparent,
      // unlit, two-sided settings are repeated here.
      item.geometry = g;
      item.indexCount = static_cast<std::uint32_t>(g->indices.size());
      item.model = m;
      item.tint = item.tint * wt->color();
      item.texture = wt->atlas();
      item.textureST = {1, 1, 0, 0};
      item.lit = false;
      item.transparent = true;
      item.cullBackFaces = false;
      item.queue = std::max(item.queue, 3000);
      item.sortingOrder = wt->sortingOrder();
      item.distance = distanceTo(m.MultiplyPoint3x4(wt->localBounds().center));
      item.receiveShadows = false;
      pass.items.push_back(item);
    } else if (auto* tr = dynamic_cast<TrailRenderer*>(renderer)) {
      int n = tr->positionCount();
      if (n < 2) continue;
      std::vector<Vector3> pts(n);
      std::vector<float> widths(n);
      std::vector<Color> colors(n);
      for (int i = 0; i < n; ++i) {
        pts[i] = tr->GetPosition(i);
        // Start values at the head (newest point), end values at the tail.
        float t = tr->time() > 0.0f ? Mathf::Clamp01(tr->GetAge(i) / tr->time()) : 1.0f;
        widths[i] = Mathf::LerpUnclamped(tr->startWidth(), tr->endWidth(), t) * tr->widthMultiplier();
        colors[i] = Color::LerpUnclamped(tr->startColor(), tr->endColor(), t);
      }
      bw.Begin();
      bw.Strip(pts, widths, colors);
      DrawItem item = bw.Finish(mats.empty() ? nullptr : mats[0].get(), distanceTo(pts[n - 1]));
      item.sortingOrder = tr->sortingOrder();
      pass.items.push_back(item);
    }
  }

  for (ParticleSystem* ps : world.particleSystems) {
    if (ps->particleCount() == 0 || !camera.Draws(ps->gameObject()->layer())) continue;
    bw.Begin();
    // One draw covers the whole system: its particles are drawn in list order, and the system is
    // sorted by its transform's position.
    for (const Particle& p : ps->particles()) {
      Vector3 c = ps->WorldPosition(p);
      float h = ps->CurrentSize(p) * 0.5f;
      Color col = ps->CurrentColor(p);
      Vector3 rx = bw.camRight * h, ry = bw.camUp * h;
      auto a = bw.Vertex(c - rx - ry, {0, 0}, col);
      auto b = bw.Vertex(c - rx + ry, {0, 1}, col);
      auto cc = bw.Vertex(c + rx + ry, {1, 1}, col);
      auto d = bw.Vertex(c + rx - ry, {1, 0}, col);
      bw.Quad(a, b, cc, d);
    }
    DrawItem item = bw.Finish(ps->material().get(), distanceTo(ps->transform()->position()));
    if (!item.texture) item.texture = cache.ParticleTexture();
    pass.items.push_back(item);
  }

  pass.billboards.id = static_cast<std::uint64_t>(-1);
  // The buffer was rewritten under a constant id, so a fresh version is what marks its contents as
  // new.
  pass.billboards.version = NextContentVersion();
  // A total order (ties keep the order the items came in), sorted without the temporary
  // buffer a stable sort would allocate every frame.
  for (std::size_t i = 0; i < pass.items.size(); ++i) pass.items[i].sequence = static_cast<std::uint32_t>(i);
  std::sort(pass.items.begin(), pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Transparent draws go by sortingOrder first and then far to near: depth 10 is drawn before
    // depth 4. Opaque draws ignore sortingOrder.
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      if (a.distance != b.distance) return a.distance > b.distance;
      return a.sequence < b.sequence;
    }
    // Opaque draws of one geometry and texture together (nothing to rebind between them),
    // each group front to back.
    std::uint64_t ga = a.geometry ? a.geometry->id : 0, gb = b.geometry ? b.geometry->id : 0;
    if (ga != gb) return ga < gb;
    int ta = a.texture ? a.texture->GetInstanceID() : 0, tb = b.texture ? b.texture->GetInstanceID() : 0;
    if (ta != tb) return ta < tb;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
