/*
 * Draws camera passes and canvas triangles with OpenGL and copies the finished screen to the
 * window. A frame runs BeginFrame, then for each target BeginTarget, DrawPass or painter calls,
 * and EndTarget, then EndFrame. Geometry and textures are uploaded on first use and again when
 * their version changes, and freed after going unused for a while. Canvas triangles wait in
 * batches, so passes, target changes and pixel reads flush them first to keep the drawing order.
 * All drawing shares one cache of GL state, so code that changes a cached binding directly must
 * keep the cache in step.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Painter2D.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Stands for an unknown binding. 0 would not do, because it is itself a binding GL accepts, and a
// cache holding it could skip a bind that is needed.
constexpr GLuint kNone = ~0u;
constexpr int kShadowSize = 1024;

// Authored (sRGB) colour to linear, as the shaders do.
glm::vec3 Linear(Color c) {
  // Squaring stands in for the sRGB curve: 0.5 becomes 0.25. Negatives are cut to 0 first, as
  // their square would be positive; values above 1, such as a bright sun, stay above 1.
  auto f = [](float v) { return std::max(v, 0.0f) * std::max(v, 0.0f); };
  return {f(c.r), f(c.g), f(c.b)};
}

// The member order is a contract: MeshVariant fills the struct by position, so a uniform added
// here needs its lookup at the same place in that list.
struct MeshUniforms {
  GLint mvp, model, normal, st, tint, sunDir, sunColor, ambientSky, ambientEquator, ambientGround, fog, shadowMatrix,
      shadowOffset, tex, shadowMap, shadowStrength, emission, fogColor, bones;
};

// A shader's source with `defines` after its version line.
std::string WithDefines(const char* source, const std::string& defines) {
  // GLSL wants the version directive ahead of other code, so the defines go in after the first
  // newline instead of at the front.
  std::string s(source);
  return s.insert(s.find('\n') + 1, defines);
}
// The shader's bone array gets its length from the constant that limits a draw's bones, so the two
// cannot disagree.
std::string SkinDefines() { return "#define SKINNED\n#define BONES " + std::to_string(kMaxDrawBones) + "\n"; }

// Mesh program variants: skinned, lit, shadows, fog mode.
constexpr int kSkinnedBit = 1, kLitBit = 2, kShadowsBit = 4, kFogShift = 3, kMeshVariants = 32;
// The low three bits are switches and the fog mode sits above them. Key 15 is skinned, lit and
// shadowed with fog mode 1 (1 + 2 + 4 + 8); the highest, with fog mode 3, is 7 + 24 = 31, hence 32
// variants.
std::string MeshDefines(int key) {
  return ((key & kSkinnedBit) ? SkinDefines() : std::string()) + "#define LIT " + std::to_string((key & kLitBit) ? 1 : 0) +
         "\n#define SHADOWS " + std::to_string((key & kShadowsBit) ? 1 : 0) + "\n#define FOG " +
         std::to_string(key >> kFogShift) + "\n";
}

// A draw's bones are uploaded from the address of the first matrix with a count, which works only
// while the matrices lie back to back as plain floats.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "bone matrices go to GL as one array");
}  // namespace

struct GlBackend::Impl {
  GlApi gl;
  std::function<void()> present;
  std::function<void(int&, int&)> drawableSize;
  GLuint flatProgram = 0, skyProgram = 0, fxaaProgram = 0;
  GLint flatSize = -1, flatTex = -1;
  GLint skyInvViewProj = -1, skyCamera = -1, skyZenith = -1, skyHorizon = -1, skyGround = -1;
  GLint fxaaSize = -1, fxaaTex = -1, fxaaTexel = -1;
  GLuint whiteTexture = 0;
  GLuint emptyVao = 0;
  int maxSamples = 1;
  bool forcePostAa = false;

  // The shadow copy has a version of its own because it is built when a draw first casts a shadow,
  // so geometry that casts none costs no welding or extra buffers.
  struct GpuGeometry {
    GLuint vao = 0, vbo = 0, ibo = 0, skinVbo = 0;
    std::uint64_t version = 0;
    std::uint64_t indexVersion = 0;
    std::int64_t lastUsed = 0;
    // The shadow pass's copy: each position (with its bones) once, the indices renumbered in the
    // same places, so draw ranges stay valid.
    GLuint depthVao = 0, depthVbo = 0, depthIbo = 0;
    std::uint64_t depthVersion = 0;
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of the vertices, at `version`
  };
  std::unordered_map<std::uint64_t, GpuGeometry> geometry;
  // A vertex of the shadow pass's copy: what moves it and nothing it does not need.
  struct DepthVertex {
    float position[3];
    std::uint8_t bones[4];
    float weights[4];
    // Comparing bytes needs a struct without padding, which its asserted size of 32 ensures. 0 and
    // -0 count as different, which costs a missed weld and nothing else.
    bool operator==(const DepthVertex& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
  };
  struct DepthVertexHash {
    // Mixes in each byte of the vertex, so it agrees with the bytewise equality above: equal
    // vertices hash alike.
    std::size_t operator()(const DepthVertex& v) const {
      std::uint64_t h = 1469598103934665603ull;
      const auto* b = reinterpret_cast<const unsigned char*>(&v);
      for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ b[i]) * 1099511628211ull;
      return static_cast<std::size_t>(h);
    }
  };
  // Scratch space for DepthGeometry, kept as members so that welding one mesh after another reuses
  // the allocations.
  std::unordered_map<DepthVertex, std::uint32_t, DepthVertexHash> depthWeld;
  std::vector<DepthVertex> depthVertices;
  std::vector<std::uint32_t> depthIndices;
  GpuGeometry stream;    // billboards
  GpuGeometry stream2D;  // canvas batches

  // Filter and wrap belong to the GL texture object, so the values last set are remembered per
  // texture and compared at each use.
  struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
    GLint minFilter = 0, magFilter = 0, wrap = 0;
  };
  std::unordered_map<const Texture*, GpuTexture> textures;

  struct Target {
    // The colour is a texture, so that it can be sampled later. It stays 0 for the multisampled
    // screen, whose colour is the renderbuffer `msaaColor`.
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    std::int64_t lastUsed = 0;
  };
  std::unordered_map<const RenderTexture*, Target> renderTargets;
  // The screen: drawn into `msaa` (when multisampled), resolved into `resolved`.
  Target msaa;
  GLuint msaaColor = 0;
  int msaaSamples = 0;
  Target resolved;
  Target postSource;  // with the post pass on, the 3D picture is drawn here and smoothed into `resolved`
  bool postAa = false;
  bool screenInPost = false;  // the screen's picture is in `postSource`, not smoothed yet

  GLuint shadowFbo = 0, shadowTex = 0;

  RenderTexture* currentTarget = nullptr;
  int targetWidth = 0, targetHeight = 0;
  std::int64_t lastSweep = 0;

  // GL state as last set, so that nothing is set twice.
  struct State {
    // The starting values match no real state, so the first call of each setter reaches GL.
    GLuint program = kNone, vao = kNone, texture0 = kNone;
    int blend = -1, depthTest = -1, depthMask = -1, cull = -1, scissor = -1;
  } state;

  glm::mat4 viewProj{1.0f};  // of the pass being drawn
  float shadowOffset = 0.0f;  // of the pass being drawn
  // What a mesh program's per-draw uniforms hold now.
  struct ItemUniforms {
    // The defaults are values no ordinary draw has, such as an all-zero matrix or a tint of -1, so
    // the first draw after a reset sets every uniform.
    glm::mat4 model{0.0f};
    Color tint{-1, -1, -1, -1};
    Color emission{-1, -1, -1, -1};
    Vector4 st{-1, -1, -1, -1};
    std::int64_t firstBone = -1;
  };
  // The mesh program and its variant for skinned draws; the pass's uniforms are set on each the
  // first time a pass uses it.
  struct MeshProgram {
    GLuint id = 0;
    bool failed = false;
    MeshUniforms u{};
    ItemUniforms items;
    // The serial of the pass whose uniforms the program holds. Passes count from 1, so 0 means
    // none yet.
    std::uint64_t pass = 0;
  };
  MeshProgram meshes[kMeshVariants];  // compiled when a draw first needs them
  struct DepthProgram {
    GLuint id = 0;
    GLint lightMvp = -1, bones = -1;
    glm::mat4 modelSet{0.0f};
    std::int64_t firstBone = -1;
  };
  // The first is for rigid draws and the second for skinned ones.
  DepthProgram depths[2];
  // The pass being drawn, for the pass uniforms set on first use of a program.
  std::uint64_t passSerial = 0;
  const CameraPass* currentPass = nullptr;
  bool passShadows = false;
  glm::mat4 passToMap{1.0f};

  // Canvas batches waiting to be drawn, in order: a primitive joins the last batch of its texture
  // and clip unless something drawn after that batch overlaps it.
  struct Batch2D {
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    // The bounds of each queued primitive, kept apart instead of merged: two icons in opposite
    // corners then do not block a primitive that lies between them.
    std::vector<Rect> rects;
  };
  std::vector<Batch2D> batches;
  // How many entries of `batches` are in use. Those past it are empty but keep their vectors'
  // memory for later canvas drawing.
  std::size_t batchCount = 0;
  std::vector<Vertex2D> uploadVertices;
  std::vector<std::uint32_t> uploadIndices;
  struct Range {
    std::uint32_t first, count;
  };
  std::vector<Range> ranges;

  FrameStats stats, lastStats;
  unsigned long long callsAtFrameStart = 0;

  class Painter : public Painter2D {
   public:
    explicit Painter(Impl& impl) : impl_(impl) {}
    Vector2Int size() const override { return {impl_.targetWidth, impl_.targetHeight}; }
    void DrawTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                       std::size_t indexCount, const Texture* texture) override {
      // The clip is captured now because the triangles are drawn at a later flush, when the
      // painter's clip may be another.
      impl_.Queue2D(vertices, vertexCount, indices, indexCount, texture, hasClipRect(), clipRect());
    }

   private:
    Impl& impl_;
  };
  Painter painter{*this};

  // State setters.
  void UseProgram(GLuint p) {
    if (state.program != p) gl.UseProgram(state.program = p);
  }
  // The whole of `data` into the buffer bound at `target`.
  template <class T>
  void BufferVector(GLenum target, const std::vector<T>& data, GLenum usage) {
    gl.BufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
  }

  // The index buffer binding is part of the vertex array, so this also selects the right index
  // buffer; uploads that follow rebind only the vertex buffer.
  void BindVao(GLuint v) {
    if (state.vao != v) gl.BindVertexArray(state.vao = v);
  }
  // Assumes that unit 0 is the active one. Code that works on unit 1 for the shadow map switches
  // back before it returns, or this would bind to the wrong unit.
  void BindTexture0(GLuint t) {
    if (state.texture0 != t) gl.BindTexture(GL_TEXTURE_2D, state.texture0 = t);
  }
  // A cached -1 equals neither on nor off, so a toggle of unknown state goes through.
  void Toggle(int& cached, bool on, GLenum cap) {
    if (cached == static_cast<int>(on)) return;
    cached = on;
    if (on) {
      gl.Enable(cap);
    } else {
      gl.Disable(cap);
    }
  }
  void SetBlend(bool on) { Toggle(state.blend, on, GL_BLEND); }
  void SetDepthTest(bool on) { Toggle(state.depthTest, on, GL_DEPTH_TEST); }
  void SetCull(bool on) { Toggle(state.cull, on, GL_CULL_FACE); }
  void SetScissor(bool on) { Toggle(state.scissor, on, GL_SCISSOR_TEST); }
  void SetDepthMask(bool on) {
    if (state.depthMask != static_cast<int>(on)) gl.DepthMask((state.depthMask = on) ? GL_TRUE : GL_FALSE);
  }
  // `first` counts indices while GL takes a byte offset into the bound index buffer: first 6
  // becomes offset 24.
  void Draw(GLsizei count, std::uint32_t first) {
    gl.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                    reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    ++stats.draws;
  }

  // Returns false with the GL log in `error`. After a link failure `program` still holds a name,
  // which is why MeshVariant zeroes its id.
  bool Compile(GLuint& program, const char* vs, const char* fs, std::string& error) {
    auto stage = [&](GLenum type, const char* src) -> GLuint {
      GLuint s = gl.CreateShader(type);
      gl.ShaderSource(s, 1, &src, nullptr);
      gl.CompileShader(s);
      GLint ok = 0;
      gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
      if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        gl.DeleteShader(s);
        return 0;
      }
      return s;
    };
    GLuint v = stage(GL_VERTEX_SHADER, vs);
    GLuint f = v ? stage(GL_FRAGMENT_SHADER, fs) : 0;
    if (!v || !f) return false;
    program = gl.CreateProgram();
    gl.AttachShader(program, v);
    gl.AttachShader(program, f);
    gl.LinkProgram(program);
    // GL keeps an attached shader alive until its program is deleted, so both can be released here
    // whether or not the link worked.
    gl.DeleteShader(v);
    gl.DeleteShader(f);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
      error = std::string("program: ") + log;
      return false;
    }
    return true;
  }

  // The mesh program of variant `key`, compiled on first use; null (logged once) when it fails.
  MeshProgram* MeshVariant(int key, std::string& error) {
    MeshProgram& p = meshes[key];
    // A variant that failed before returns with `error` untouched; the caller logs only a filled
    // one, so the same failure is not repeated at each draw.
    if (p.id || p.failed) return p.id ? &p : nullptr;
    std::string defines = MeshDefines(key);
    std::string vs = WithDefines(GlShaders::kMeshVertex, defines), fs = WithDefines(GlShaders::kMeshFragment, defines);
    if (!Compile(p.id, vs.c_str(), fs.c_str(), error)) {
      p.failed = true;
      p.id = 0;
      return nullptr;
    }
    // A uniform that a variant compiles out has location -1, and GL ignores writes to that
    // location. This is why most uniforms are set without asking which variant is in use.
    auto u = [&](const char* n) { return gl.GetUniformLocation(p.id, n); };
    p.u = {u("uMvp"), u("uModel"), u("uNormalMatrix"), u("uST"), u("uTint"), u("uSunDir"), u("uSunColor"),
           u("uAmbientSky"), u("uAmbientEquator"), u("uAmbientGround"), u("uFog"), u("uShadowMatrix"), u("uShadowOffset"),
           u("uTex"), u("uShadowMap"), u("uShadowStrength"), u("uEmission"), u("uFogColor"), u("uBones")};
    // Samplers never change units.
    UseProgram(p.id);
    // Unit 0 carries the draw's own texture and unit 1 the shadow map. Uniform1i writes to the
    // program in use, so the program must be selected first.
    gl.Uniform1i(p.u.tex, 0);
    gl.Uniform1i(p.u.shadowMap, 1);
    return &p;
  }

  // Runs once after these programs have linked, since locations exist only then. The sampler
  // uniforms are set here too and keep their value for the program's life.
  void LocateUniforms() {
    auto u = [&](GLuint p, const char* n) { return gl.GetUniformLocation(p, n); };
    for (DepthProgram& p : depths) {
      p.lightMvp = u(p.id, "uLightMvp");
      p.bones = u(p.id, "uBones");
    }
    flatSize = u(flatProgram, "uSize");
    flatTex = u(flatProgram, "uTex");
    skyInvViewProj = u(skyProgram, "uInvViewProj");
    skyCamera = u(skyProgram, "uCameraPos");
    skyZenith = u(skyProgram, "uZenith");
    skyHorizon = u(skyProgram, "uHorizon");
    skyGround = u(skyProgram, "uGround");
    fxaaSize = u(fxaaProgram, "uSize");
    fxaaTex = u(fxaaProgram, "uTex");
    fxaaTexel = u(fxaaProgram, "uTexel");
    UseProgram(flatProgram);
    gl.Uniform1i(flatTex, 0);
    UseProgram(fxaaProgram);
    gl.Uniform1i(fxaaTex, 0);
  }

  // Records the vertex layout and the index buffer in the vertex array. Later uploads replace the
  // contents of the same buffers, so the layout is not set up again. The two layouts use different
  // attribute numbers: the colour is attribute 2 in 2D and 3 in 3D.
  void MakeStream(GpuGeometry& g, bool twoD) {
    gl.GenVertexArrays(1, &g.vao);
    gl.GenBuffers(1, &g.vbo);
    gl.GenBuffers(1, &g.ibo);
    BindVao(g.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    if (twoD) {
      const GLsizei stride = sizeof(Vertex2D);
      gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
      gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
      gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
      for (GLuint i = 0; i < 3; ++i) gl.EnableVertexAttribArray(i);
    } else {
      const GLsizei stride = sizeof(RenderVertex);
      gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, position)));
      gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
      gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
      gl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, color)));
      for (GLuint i = 0; i < 4; ++i) gl.EnableVertexAttribArray(i);
    }
  }

  void FreeGeometry(GpuGeometry& g) {
    // GL may hand a deleted name out again. If the cache still held it, binding the new array of
    // that name would be skipped.
    if (state.vao == g.vao) state.vao = kNone;
    gl.DeleteVertexArrays(1, &g.vao);
    gl.DeleteBuffers(1, &g.vbo);
    gl.DeleteBuffers(1, &g.ibo);
    if (g.skinVbo) gl.DeleteBuffers(1, &g.skinVbo);
    if (g.depthVao) {
      if (state.vao == g.depthVao) state.vao = kNone;
      gl.DeleteVertexArrays(1, &g.depthVao);
      gl.DeleteBuffers(1, &g.depthVbo);
      gl.DeleteBuffers(1, &g.depthIbo);
    }
  }

  // The vertex array the shadow pass draws `src` from. Flat-shaded meshes repeat each position
  // once per face around it; software GL runs the vertex stage per vertex, so the copy welds them.
  GLuint DepthGeometry(const GeometryBuffer& src) {
    // Goes through Geometry first, so that a source used only for shadows is still marked as used
    // and escapes the sweep.
    GpuGeometry& g = Geometry(src);
    if (g.depthVersion == src.version) return g.depthVao;
    static_assert(sizeof(DepthVertex) == 32, "depth vertices are packed");
    // Bones and weights take part only when there is one skin entry per vertex. Otherwise they
    // stay zero and vertices weld by position alone.
    const bool skinned = src.skin.size() == src.vertices.size();
    depthWeld.clear();
    depthVertices.clear();
    depthIndices.resize(src.indices.size());
    for (std::size_t i = 0; i < src.indices.size(); ++i) {
      std::uint32_t index = src.indices[i];
      // Starts zeroed so that unused bones and weights compare equal. An index past the vertices
      // yields a point at the origin instead of being dropped, because dropping it would shift the
      // draw ranges after it.
      DepthVertex v{};
      if (index < src.vertices.size()) {
        const Vector3& p = src.vertices[index].position;
        v.position[0] = p.x;
        v.position[1] = p.y;
        v.position[2] = p.z;
        if (skinned) {
          std::memcpy(v.bones, src.skin[index].bones, sizeof v.bones);
          std::memcpy(v.weights, src.skin[index].weights, sizeof v.weights);
        }
      }
      // The number passed in is used only if the vertex is new. A cube of 24 flat-shaded vertices
      // shrinks to 8, while its 36 indices stay 36 and just point elsewhere.
      auto [it, fresh] = depthWeld.try_emplace(v, static_cast<std::uint32_t>(depthVertices.size()));
      if (fresh) depthVertices.push_back(v);
      depthIndices[i] = it->second;
    }
    if (!g.depthVao) {
      gl.GenVertexArrays(1, &g.depthVao);
      gl.GenBuffers(1, &g.depthVbo);
      gl.GenBuffers(1, &g.depthIbo);
      BindVao(g.depthVao);
      gl.BindBuffer(GL_ARRAY_BUFFER, g.depthVbo);
      gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.depthIbo);
      const GLsizei stride = sizeof(DepthVertex);
      gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DepthVertex, position)));
      gl.VertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offsetof(DepthVertex, bones)));
      gl.VertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DepthVertex, weights)));
      gl.EnableVertexAttribArray(0);
      gl.EnableVertexAttribArray(4);
      gl.EnableVertexAttribArray(5);
    } else {
      BindVao(g.depthVao);
      gl.BindBuffer(GL_ARRAY_BUFFER, g.depthVbo);
    }
    BufferVector(GL_ARRAY_BUFFER, depthVertices, GL_STATIC_DRAW);
    BufferVector(GL_ELEMENT_ARRAY_BUFFER, depthIndices, GL_STATIC_DRAW);
    g.depthVersion = src.version;
    return g.depthVao;
  }

  // Replaces the whole vertex buffer and recomputes the bounds that InShadowMap reads. The version
  // is recorded last, and Geometry compares it to decide whether to come here again.
  void Upload(GpuGeometry& g, const GeometryBuffer& src, GLenum usage) {
    BindVao(g.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    BufferVector(GL_ARRAY_BUFFER, src.vertices, usage);
    // The indices stay when only the vertices moved (a skinned mesh bending); 0 means unknown.
    if (src.indexVersion == 0 || src.indexVersion != g.indexVersion) {
      BufferVector(GL_ELEMENT_ARRAY_BUFFER, src.indices, usage);
      g.indexVersion = src.indexVersion;
      // The bones and weights change with the indices (a new mesh), not as the mesh bends.
      if (!src.skin.empty()) UploadSkin(g, src, usage);
    }
    // Starts the box at the first vertex, not at zero, which would stretch it to the origin for a
    // mesh that lies elsewhere.
    g.boundsMin = g.boundsMax = src.vertices.empty() ? glm::vec3(0.0f) : glm::vec3(src.vertices[0].position.x, src.vertices[0].position.y, src.vertices[0].position.z);
    for (const RenderVertex& v : src.vertices) {
      glm::vec3 p(v.position.x, v.position.y, v.position.z);
      g.boundsMin = glm::min(g.boundsMin, p);
      g.boundsMax = glm::max(g.boundsMax, p);
    }
    g.version = src.version;
  }

  // The vertex array of `g` must be bound on entry, as in Upload: the first call adds two
  // attributes to it, and later calls only replace the data behind them.
  void UploadSkin(GpuGeometry& g, const GeometryBuffer& src, GLenum usage) {
    if (!g.skinVbo) {
      gl.GenBuffers(1, &g.skinVbo);
      gl.BindBuffer(GL_ARRAY_BUFFER, g.skinVbo);
      const GLsizei stride = sizeof(SkinVertex);
      gl.VertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offsetof(SkinVertex, bones)));
      gl.VertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SkinVertex, weights)));
      gl.EnableVertexAttribArray(4);
      gl.EnableVertexAttribArray(5);
    } else {
      gl.BindBuffer(GL_ARRAY_BUFFER, g.skinVbo);
    }
    BufferVector(GL_ARRAY_BUFFER, src.skin, usage);
  }

  // Finds or creates the GPU copy and brings it up to date. The reference stays good while other
  // sources are added, since the map does not move its elements, but ends when Sweep removes this
  // one.
  GpuGeometry& Geometry(const GeometryBuffer& src) {
    GpuGeometry& g = geometry[src.id];
    if (!g.vao) MakeStream(g, false);
    if (g.version != src.version) Upload(g, src, GL_STATIC_DRAW);
    g.lastUsed = Time::frameCount();
    return g;
  }

  // The GL texture showing `texture`, uploaded and configured when it changed. May bind unit 0.
  GLuint TextureId(const Texture* texture) {
    if (!texture) return whiteTexture;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
      // A render texture not yet drawn, or resized since, has no picture of its current size and
      // shows white until BeginTarget makes one.
      auto it = renderTargets.find(rt);
      return it != renderTargets.end() && it->second.width == rt->width() && it->second.height == rt->height()
                 ? it->second.color
                 : whiteTexture;
    }
    auto* t2 = dynamic_cast<const Texture2D*>(texture);
    if (!t2) return whiteTexture;
    GpuTexture& g = textures[texture];
    g.lastUsed = Time::frameCount();
    bool mips = texture->filterMode() == FilterMode::Trilinear;
    GLint mag = texture->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Only the minifying filter reads mip levels, so trilinear changes that one and leaves
    // magnification linear.
    GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
    GLint wrap = texture->wrapMode() == TextureWrapMode::Repeat   ? GL_REPEAT
                 : texture->wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                   : GL_CLAMP_TO_EDGE;
    bool fresh = !g.id;
    if (fresh) gl.GenTextures(1, &g.id);
    // Covers two kinds of change: new pixels, which need an upload, and new filter or wrap
    // settings, which need only the parameters below.
    if (fresh || g.version != t2->version() || g.minFilter != min || g.magFilter != mag || g.wrap != wrap) {
      BindTexture0(g.id);
      if (g.version != t2->version() || fresh) {
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2->data());
        if (mips) gl.GenerateMipmap(GL_TEXTURE_2D);
        g.version = t2->version();
      } else if (mips && g.minFilter != min) {
        // The pixels are the same but the filter has just become trilinear: the smaller levels
        // have to be built before it can sample them.
        gl.GenerateMipmap(GL_TEXTURE_2D);
      }
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
      g.minFilter = min;
      g.magFilter = mag;
      g.wrap = wrap;
    }
    return g.id;
  }

  void MakeTarget(Target& t, int w, int h, int samples, GLuint* msaaColorOut) {
    // Frees what the target held first, so the function serves both creation and resizing. A
    // multisampled target's colour is the caller's to free, as Target does not hold it.
    FreeTarget(t);
    t.width = w;
    t.height = h;
    gl.GenFramebuffers(1, &t.fbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (samples > 1) {
      // A multisampled colour is copied out by a blit and not sampled, so a renderbuffer is
      // enough.
      gl.GenRenderbuffers(1, msaaColorOut);
      gl.BindRenderbuffer(GL_RENDERBUFFER, *msaaColorOut);
      gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
      gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, *msaaColorOut);
    } else {
      gl.GenTextures(1, &t.color);
      BindTexture0(t.color);
      gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    }
    gl.GenRenderbuffers(1, &t.depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // The depth must have as many samples as the colour or the framebuffer is incomplete; 0 asks
    // for ordinary storage.
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, w, h);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("GL: incomplete framebuffer");
  }

  void FreeTarget(Target& t) {
    if (t.fbo) gl.DeleteFramebuffers(1, &t.fbo);
    if (t.color) {
      if (state.texture0 == t.color) state.texture0 = kNone;
      gl.DeleteTextures(1, &t.color);
    }
    if (t.depth) gl.DeleteRenderbuffers(1, &t.depth);
    // Also resets the size to 0, which no longer matches the size asked for, so the next check
    // rebuilds the target.
    t = Target{};
  }

  // Chooses how the screen's edges are smoothed, then resizes its targets. Asking for 4 samples on
  // a context that allows 8 gives 4 samples and no post pass; where only 1 is allowed it gives 1
  // sample with the post pass; asking for 1 gives neither.
  void EnsureScreen(int w, int h) {
    int asked = QualitySettings::antiAliasing();
    int samples = std::min(asked, maxSamples);
    if (samples < 2 || forcePostAa) samples = 1;
    postAa = asked > 1 && samples == 1;
    if (resolved.width != w || resolved.height != h) MakeTarget(resolved, w, h, 1, nullptr);
    if (samples > 1 && (msaa.width != w || msaa.height != h || msaaSamples != samples)) {
      if (msaaColor) gl.DeleteRenderbuffers(1, &msaaColor);
      msaaColor = 0;
      MakeTarget(msaa, w, h, samples, &msaaColor);
      msaaSamples = samples;
    } else if (samples <= 1 && msaa.fbo) {
      // BindTargetFramebuffer picks the multisampled target whenever it exists, so it has to go as
      // soon as multisampling is off.
      FreeTarget(msaa);
      if (msaaColor) gl.DeleteRenderbuffers(1, &msaaColor);
      msaaColor = 0;
      msaaSamples = 0;
    }
    if (postAa && (postSource.width != w || postSource.height != h)) MakeTarget(postSource, w, h, 1, nullptr);
  }

  void Sweep() {
    std::int64_t now = Time::frameCount();
    // Looks at most every 60 frames and frees what has gone unused for more than 120: something
    // last drawn in frame 100 goes at the first sweep from frame 221 on.
    if (now - lastSweep < 60) return;
    lastSweep = now;
    for (auto it = geometry.begin(); it != geometry.end();) {
      if (now - it->second.lastUsed > 120) {
        FreeGeometry(it->second);
        it = geometry.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (now - it->second.lastUsed > 120) {
        // As with vertex arrays, the cached binding must be forgotten before the name can be
        // reused.
        if (state.texture0 == it->second.id) state.texture0 = kNone;
        gl.DeleteTextures(1, &it->second.id);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  // 3D drawing on the screen goes into the post pass's source; what is on the screen already comes
  // along unless this pass paints over all of it.
  void EnterPostSource(const CameraPass& pass) {
    int w = resolved.width, h = resolved.height;
    // A sky counts as painting everything because it fills whatever the opaque draws leave. The
    // viewport must also reach all four edges, or the old picture would be missing around it.
    bool paintsAll = (pass.clearFlags == CameraClearFlags::SolidColor || pass.clearFlags == CameraClearFlags::Skybox) &&
                     pass.viewport.x <= 0.0f && pass.viewport.y <= 0.0f && pass.viewport.xMax() >= static_cast<float>(w) &&
                     pass.viewport.yMax() >= static_cast<float>(h);
    if (!paintsAll) {
      // The scissor clips blits too, so a leftover one would copy only part of the picture.
      SetScissor(false);
      gl.BindFramebuffer(GL_READ_FRAMEBUFFER, resolved.fbo);
      gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, postSource.fbo);
      gl.BlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Has to be set before the bind below, which chooses the framebuffer by it.
    screenInPost = true;
    BindTargetFramebuffer();
  }

  // Smooths the 3D picture of the screen before anything 2D is drawn over it.
  void ApplyPostAa() {
    if (!screenInPost) return;
    // Cleared first, so that each picture is smoothed once and later binds choose `resolved`. That
    // framebuffer is also left bound, so 2D drawing that follows lands on the smoothed picture.
    screenInPost = false;
    int w = resolved.width, h = resolved.height;
    gl.BindFramebuffer(GL_FRAMEBUFFER, resolved.fbo);
    gl.Viewport(0, 0, w, h);
    SetDepthTest(false);
    SetDepthMask(false);
    SetCull(false);
    SetBlend(false);
    SetScissor(false);
    UseProgram(fxaaProgram);
    gl.Uniform2f(fxaaSize, static_cast<float>(w), static_cast<float>(h));
    gl.Uniform2f(fxaaTexel, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    BindTexture0(postSource.color);
    // Covers the target in pixel coordinates with texture coordinates from 0 to 1, because the
    // program shares the canvas vertex shader. It borrows the canvas stream too, whose contents
    // are replaced at each flush anyway.
    const Vertex2D quad[4] = {{{0, 0}, {0, 0}, Color32(255, 255, 255, 255)},
                              {{0, static_cast<float>(h)}, {0, 1}, Color32(255, 255, 255, 255)},
                              {{static_cast<float>(w), static_cast<float>(h)}, {1, 1}, Color32(255, 255, 255, 255)},
                              {{static_cast<float>(w), 0}, {1, 0}, Color32(255, 255, 255, 255)}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    BindVao(stream2D.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, stream2D.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
    Draw(6, 0);
  }

  // Draws the waiting batches in order from a single upload. It relies on the target's framebuffer
  // being bound already, and sets the rest of the state it needs itself.
  void Flush2D() {
    if (batchCount == 0) return;
    if (!currentTarget) ApplyPostAa();
    uploadVertices.clear();
    uploadIndices.clear();
    ranges.resize(batchCount);
    for (std::size_t b = 0; b < batchCount; ++b) {
      Batch2D& batch = batches[b];
      auto base = static_cast<std::uint32_t>(uploadVertices.size());
      ranges[b] = {static_cast<std::uint32_t>(uploadIndices.size()), static_cast<std::uint32_t>(batch.indices.size())};
      uploadVertices.insert(uploadVertices.end(), batch.vertices.begin(), batch.vertices.end());
      // Indices are relative to their batch and must be moved past the vertices before it: after a
      // first batch of 4 vertices, index 2 of the second becomes 6.
      for (std::uint32_t i : batch.indices) uploadIndices.push_back(base + i);
    }
    SetDepthTest(false);
    SetDepthMask(false);
    SetCull(false);
    SetBlend(true);
    // Alpha has its own factors so that it builds up as coverage: 0.5 over 0.5 gives 0.75, where
    // the colour factors would give 0.5.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Viewport(0, 0, targetWidth, targetHeight);
    UseProgram(flatProgram);
    gl.Uniform2f(flatSize, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    BindVao(stream2D.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, stream2D.vbo);
    BufferVector(GL_ARRAY_BUFFER, uploadVertices, GL_STREAM_DRAW);
    BufferVector(GL_ELEMENT_ARRAY_BUFFER, uploadIndices, GL_STREAM_DRAW);
    Rect scissor;
    bool scissorSet = false;
    for (std::size_t b = 0; b < batchCount; ++b) {
      Batch2D& batch = batches[b];
      if (batch.clipped) {
        SetScissor(true);
        if (!scissorSet || scissor != batch.clip) {
          // Rounds the edges, not the size, so that clips sharing an edge meet at the same pixel:
          // 10.4 to 20.6 becomes 10 to 21. A reversed rectangle ends up empty instead of passing
          // GL a negative size.
          int x0 = static_cast<int>(std::lround(batch.clip.xMin())), y0 = static_cast<int>(std::lround(batch.clip.yMin()));
          int x1 = static_cast<int>(std::lround(batch.clip.xMax())), y1 = static_cast<int>(std::lround(batch.clip.yMax()));
          gl.Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
          scissor = batch.clip;
          scissorSet = true;
        }
      } else {
        SetScissor(false);
      }
      // TextureId may upload and bind in passing, or just return a name, so the bind here is still
      // needed; the cache makes it free when already done.
      BindTexture0(TextureId(batch.texture));
      Draw(static_cast<GLsizei>(ranges[b].count), ranges[b].first);
      ++stats.canvasDraws;
      // Clearing keeps the capacity, so a steady canvas stops allocating after its first frames.
      batch.vertices.clear();
      batch.indices.clear();
      batch.rects.clear();
    }
    SetScissor(false);
    batchCount = 0;
  }

  static bool Overlap(const Rect& a, const Rect& b) {
    // The small slack keeps neighbours that merely touch from counting as overlapping: 0 to 10 and
    // 10 to 20 do not, so a row of tiles can share batches.
    const float e = 0.01f;
    return a.xMin() < b.xMax() - e && b.xMin() < a.xMax() - e && a.yMin() < b.yMax() - e && b.yMin() < a.yMax() - e;
  }

  // Queues triangles, using the bounding box of all vertices passed to judge overlap. Vertices are
  // copied, so the caller's arrays may go afterwards; the texture is kept as a pointer and must
  // live until the flush.
  void Queue2D(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount,
               const Texture* texture, bool clipped, Rect clip) {
    if (vertexCount == 0 || indexCount == 0) return;
    Vector2 mn = vertices[0].position, mx = mn;
    for (std::size_t i = 1; i < vertexCount; ++i) {
      mn = Vector2::Min(mn, vertices[i].position);
      mx = Vector2::Max(mx, vertices[i].position);
    }
    Rect r = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
    // The last batch this could join, unless something drawn after it lies under this.
    std::size_t target = batchCount;
    // Walks from the newest batch back. For text, an icon, then text of the same font, the second
    // text joins the first if it does not overlap the icon; if it does, joining would put it under
    // the icon, so it starts a new batch.
    for (std::size_t b = batchCount; b-- > 0;) {
      const Batch2D& batch = batches[b];
      if (batch.texture == texture && batch.clipped == clipped && (!clipped || batch.clip == clip)) {
        target = b;
        break;
      }
      bool covered = false;
      for (const Rect& other : batch.rects) {
        if (Overlap(other, r)) {
          covered = true;
          break;
        }
      }
      if (covered) break;
    }
    if (target == batchCount) {
      if (batches.size() <= batchCount) batches.emplace_back();
      Batch2D& fresh = batches[batchCount++];
      fresh.texture = texture;
      fresh.clipped = clipped;
      fresh.clip = clip;
    }
    Batch2D& batch = batches[target];
    auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
      if (indices[i] < vertexCount) batch.indices.push_back(base + indices[i]);
    }
    // Recorded for the joined batch as well, so that later primitives see everything drawn in it.
    batch.rects.push_back(r);
  }

  void BindTargetFramebuffer() {
    if (currentTarget) {
      gl.BindFramebuffer(GL_FRAMEBUFFER, renderTargets[currentTarget].fbo);
    } else {
      // The multisampled target and the post source are not in use together: EnsureScreen turns
      // the post pass on only with one sample, and frees the multisampled target then.
      gl.BindFramebuffer(GL_FRAMEBUFFER, msaa.fbo ? msaa.fbo : screenInPost ? postSource.fbo : resolved.fbo);
    }
  }

  void EnsureShadowMap() {
    if (shadowFbo) return;
    gl.GenTextures(1, &shadowTex);
    // Works on unit 1 with direct calls, so the texture remembered for unit 0 stays true.
    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, shadowTex);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                  nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1, 1, 1, 1};  // outside the map: lit
    gl.TexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // Makes a lookup return the result of a depth comparison instead of the depth. With the linear
    // filter above, neighbouring results are blended, which softens the edge.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.GenFramebuffers(1, &shadowFbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    // There is no colour attachment, so colour drawing and reading must be turned off for the
    // framebuffer to be complete.
    gl.DrawBuffer(GL_NONE);
    gl.ReadBuffer(GL_NONE);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("GL: incomplete shadow framebuffer");
  }

  // The sun's view of what casts shadows within the shadow distance of the camera, as a depth
  // map; returns the matrix from world space to the map's coordinates and the size of a texel.
  bool RenderShadows(const CameraPass& pass, glm::mat4& toMap, float& texelWorld) {
    bool anyCaster = false;
    // Found out before any GL work, so a pass without casters costs a loop and leaves the outputs
    // as the caller set them.
    for (const DrawItem& item : pass.items) anyCaster = anyCaster || (item.castShadows && item.geometry);
    if (!anyCaster) return false;
    // The part of the view frustum up to the shadow distance, in a sphere (steady as the camera turns).
    glm::mat4 viewProj = pass.projection.m * pass.view.m;
    glm::mat4 inv = glm::inverse(viewProj);
    // Projects the point at the shadow distance straight ahead of the camera to learn its depth in
    // clip space. The clamp keeps the slice inside the camera's own frustum when the distance lies
    // past the far plane.
    glm::vec4 clipFar = pass.projection.m * glm::vec4(0, 0, -pass.light.shadowDistance, 1);
    float farNdc = std::clamp(clipFar.z / clipFar.w, -1.0f, 1.0f);
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
      // Three bits of the counter choose left or right, bottom or top, near or far, which gives
      // the eight corners of the slice.
      glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? farNdc : -1.0f, 1.0f);
      glm::vec4 w = inv * ndc;
      corners[i] = glm::vec3(w) / w.w;
      centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const auto& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Rounding up hides tiny changes in the computed radius, which would otherwise change the
    // texel size and make edges shimmer.
    radius = std::ceil(radius);
    glm::vec3 dir = glm::normalize(glm::vec3(pass.light.sunDirection.x, pass.light.sunDirection.y, pass.light.sunDirection.z));
    // A view cannot be built when up runs along the direction, so a sun that is nearly overhead
    // uses the x axis.
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // Casters up to two radii behind the sphere still throw their shadow into it.
    float back = radius * 2.0f;
    // With radius 10, `back` is 20 and the eye stands 30 before the centre. The depth range is 0
    // to 40, and the sphere takes up 20 to 40 of it.
    glm::mat4 view = glm::lookAt(centre - dir * (radius + back), centre, up);
    glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + back);
    glm::mat4 lightViewProj = proj * view;
    // Whole texels only, so edges do not crawl as the camera moves.
    glm::vec4 origin = lightViewProj * glm::vec4(0, 0, 0, 1) * (kShadowSize / 2.0f);
    // Clip space is 2 wide over 1024 texels, so the world origin is measured in texels, rounded,
    // and the difference scaled back. An origin at texel 100.3 shifts the whole map by -0.3
    // texels.
    glm::vec2 offset = (glm::round(glm::vec2(origin)) - glm::vec2(origin)) * (2.0f / kShadowSize);
    lightViewProj[3][0] += offset.x;
    lightViewProj[3][1] += offset.y;
    // The map spans the sphere's diameter: radius 32 gives 64 / 1024 = 0.0625 world units per
    // texel.
    texelWorld = 2.0f * radius / kShadowSize;

    EnsureShadowMap();
    gl.BindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    gl.Viewport(0, 0, kShadowSize, kShadowSize);
    // The depth clear below obeys both the scissor and the depth mask, so the first must be off
    // and the second on or old shadows would remain.
    SetScissor(false);
    SetDepthTest(true);
    SetDepthMask(true);
    SetBlend(false);
    gl.DepthFunc(GL_LESS);
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the sun, so that surfaces do not shadow
    // themselves through rounding. This state is not in the cache, so it is switched off again
    // after the loop.
    gl.PolygonOffset(1.5f, 3.0f);
    for (DepthProgram& p : depths) {
      // The light's matrix differs in each pass, so a model matrix remembered from the last one
      // would wrongly skip an upload.
      p.modelSet = glm::mat4(0.0f);
      p.firstBone = -1;
    }
    for (const DrawItem& item : pass.items) {
      if (!item.castShadows || !item.geometry) continue;
      bool skinned = item.boneCount > 0 && !item.geometry->skin.empty();
      DepthProgram& p = depths[skinned ? 1 : 0];
      UseProgram(p.id);
      // A closed mesh's faces turned from the sun lie behind its lit faces in the map.
      SetCull(item.cullBackFaces);
      BindVao(DepthGeometry(*item.geometry));
      if (std::memcmp(&p.modelSet, &item.model.m, sizeof p.modelSet) != 0) {
        p.modelSet = item.model.m;
        glm::mat4 mvp = lightViewProj * item.model.m;
        gl.UniformMatrix4fv(p.lightMvp, 1, GL_FALSE, glm::value_ptr(mvp));
      }
      if (skinned && p.firstBone != item.firstBone) {
        p.firstBone = item.firstBone;
        gl.UniformMatrix4fv(p.bones, static_cast<GLsizei>(item.boneCount), GL_FALSE, glm::value_ptr(pass.bones[item.firstBone].m));
      }
      Draw(static_cast<GLsizei>(item.indexCount), item.firstIndex);
    }
    gl.Disable(GL_POLYGON_OFFSET_FILL);
    // Maps clip coordinates from -1..1 to the 0..1 range of texture lookups and stored depth: -1
    // gives 0 and 1 gives 1. It is written column by column, so the last four numbers are the
    // shift.
    const glm::mat4 bias(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
    toMap = bias * lightViewProj;
    // Drawing went to the shadow framebuffer, so the target's own is put back; the viewport is
    // left for DrawPass to set.
    BindTargetFramebuffer();
    return true;
  }

  // Behind everything: with `behind`, only where the depth is still the cleared far plane.
  void DrawSky(const CameraPass& pass, bool behind) {
    SetDepthTest(behind);
    // The sky lies at the cleared depth itself, so the usual strict comparison would reject it
    // everywhere. It is restored at the end because the mesh draws count on it.
    if (behind) gl.DepthFunc(GL_LEQUAL);
    SetDepthMask(false);
    SetBlend(false);
    SetCull(false);
    UseProgram(skyProgram);
    glm::mat4 inv = glm::inverse(pass.projection.m * pass.view.m);
    gl.UniformMatrix4fv(skyInvViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    gl.Uniform3f(skyCamera, pass.cameraPosition.x, pass.cameraPosition.y, pass.cameraPosition.z);
    glm::vec3 z = Linear(pass.light.skyZenith), h = Linear(pass.light.skyHorizon), g = Linear(pass.light.skyGround);
    gl.Uniform3f(skyZenith, z.x, z.y, z.z);
    gl.Uniform3f(skyHorizon, h.x, h.y, h.z);
    gl.Uniform3f(skyGround, g.x, g.y, g.z);
    // The core profile refuses to draw without a vertex array, even when no vertex buffer is read.
    // One triangle of three vertices is drawn.
    BindVao(emptyVao);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    if (behind) gl.DepthFunc(GL_LESS);
    ++stats.draws;
  }

  // Stores what the pass's draws share without touching a mesh program. The new serial makes each
  // program out of date, and UseMeshProgram refreshes it on first use. The pass is kept by
  // pointer, so it must outlive its draws.
  void SetPassUniforms(const CameraPass& pass, bool shadows, const glm::mat4& toMap, float texelWorld) {
    viewProj = pass.projection.m * pass.view.m;
    shadowOffset = shadows ? texelWorld * 1.5f : 0.0f;
    currentPass = &pass;
    passShadows = shadows;
    passToMap = toMap;
    ++passSerial;
    if (shadows) {
      gl.ActiveTexture(GL_TEXTURE1);
      gl.BindTexture(GL_TEXTURE_2D, shadowTex);
      gl.ActiveTexture(GL_TEXTURE0);
    }
  }

  // False when every point of `item` looks the shadow map up outside it, where all is lit: it is
  // drawn without the lookups then, the same picture for less work on software GL.
  bool InShadowMap(const DrawItem& item) {
    // Answers true when it cannot tell: billboards have no stored bounds, and bones can move
    // vertices outside theirs. A wrong true costs only time, a wrong false would lose shadows.
    if (!item.geometry || item.boneCount > 0) return true;
    const GpuGeometry& g = Geometry(*item.geometry);
    glm::vec3 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 8; ++i) {
      glm::vec3 corner((i & 1) ? g.boundsMax.x : g.boundsMin.x, (i & 2) ? g.boundsMax.y : g.boundsMin.y,
                       (i & 4) ? g.boundsMax.z : g.boundsMin.z);
      glm::vec3 w(item.model.m * glm::vec4(corner, 1.0f));
      // The first corner starts the box and the others widen it. Going through all eight keeps the
      // box right under rotation, where the old minimum corner may no longer be the minimum.
      lo = i ? glm::min(lo, w) : w;
      hi = i ? glm::max(hi, w) : w;
    }
    // The lookups are offset along the normal, and filtered over a texel.
    lo -= glm::vec3(shadowOffset * 2.0f);
    hi += glm::vec3(shadowOffset * 2.0f);
    // Two texels in the map's 0..1 coordinates, so that a filtered lookup just outside the edge
    // still counts as inside.
    const float margin = 2.0f / kShadowSize;
    glm::vec3 mapLo(0.0f), mapHi(0.0f);
    for (int i = 0; i < 8; ++i) {
      glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
      glm::vec3 m(passToMap * glm::vec4(corner, 1.0f));
      mapLo = i ? glm::min(mapLo, m) : m;
      mapHi = i ? glm::max(mapHi, m) : m;
    }
    return mapHi.x >= -margin && mapLo.x <= 1.0f + margin && mapHi.y >= -margin && mapLo.y <= 1.0f + margin &&
           mapHi.z >= 0.0f && mapLo.z <= 1.0f;
  }

  // The mesh program for `item`, with this pass's uniforms on it; null when it cannot be made.
  MeshProgram* UseMeshProgram(const DrawItem& item) {
    const LightSetup& light = currentPass->light;
    // A lit rigid draw with linear fog and no shadows gets 2 + 8 = 10. The shadow bit needs a lit
    // draw, and the box test comes last because it costs the most. The fog mode is clamped to keep
    // the key inside the table.
    int key = (item.boneCount > 0 && item.geometry && !item.geometry->skin.empty() ? kSkinnedBit : 0) |
              (item.lit ? kLitBit : 0) | (item.lit && passShadows && item.receiveShadows && InShadowMap(item) ? kShadowsBit : 0) |
              (std::clamp(light.fogMode, 0, 3) << kFogShift);
    std::string error;
    MeshProgram* variant = MeshVariant(key, error);
    if (!variant) {
      if (!error.empty()) Log::Error("GL: mesh program " + std::to_string(key) + ": " + error);
      return nullptr;
    }
    MeshProgram& p = *variant;
    UseProgram(p.id);
    if (p.pass == passSerial) return &p;
    p.pass = passSerial;
    const MeshUniforms& mu = p.u;
    const LightSetup& l = currentPass->light;
    gl.Uniform3f(mu.sunDir, l.sunDirection.x, l.sunDirection.y, l.sunDirection.z);
    // Without a sun the colour is black, so the same program serves both cases.
    glm::vec3 sun = l.hasSun ? Linear(l.sunColor) : glm::vec3(0.0f);
    gl.Uniform3f(mu.sunColor, sun.x, sun.y, sun.z);
    glm::vec3 a = Linear(l.ambient), e = Linear(l.ambientEquator), g = Linear(l.ambientGround);
    gl.Uniform3f(mu.ambientSky, a.x, a.y, a.z);
    gl.Uniform3f(mu.ambientEquator, e.x, e.y, e.z);
    gl.Uniform3f(mu.ambientGround, g.x, g.y, g.z);
    gl.Uniform4f(mu.fog, static_cast<float>(l.fogMode), l.fogDensity, l.fogStart, l.fogEnd);
    glm::vec3 fc = Linear(l.fogColor);
    gl.Uniform3f(mu.fogColor, fc.x, fc.y, fc.z);
    // Asks about the pass, not this variant: a variant without shadow lookups ignores these
    // writes.
    if (passShadows) {
      gl.UniformMatrix4fv(mu.shadowMatrix, 1, GL_FALSE, glm::value_ptr(passToMap));
      gl.Uniform1f(mu.shadowOffset, shadowOffset);
      gl.Uniform1f(mu.shadowStrength, l.shadowStrength);
    } else {
      gl.Uniform1f(mu.shadowStrength, 0.0f);
      gl.Uniform1f(mu.shadowOffset, 0.0f);
    }
    // The camera may have changed, so a draw with an unchanged model matrix still needs a new
    // combined matrix; forgetting the last values forces it.
    p.items = ItemUniforms{};
    return &p;
  }

  // With `flushAt`, the draws so far are handed on once their indices reach it.
  void DrawItems(const CameraPass& pass, std::size_t begin, std::size_t end, std::uint64_t flushAt = 0) {
    std::uint64_t drawn = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const DrawItem& item = pass.items[i];
      if (item.shadowOnly) continue;
      // Blended with no alpha and no depth written, it would leave every pixel as it was.
      if (item.transparent && item.tint.a <= 0.0f) continue;
      MeshProgram* program = UseMeshProgram(item);
      if (!program) continue;
      MeshProgram& p = *program;
      // A draw without geometry takes its range from the pass's billboards, which DrawPass has
      // uploaded to the shared stream beforehand.
      BindVao(item.geometry ? Geometry(*item.geometry).vao : stream.vao);
      const MeshUniforms& mu = p.u;
      ItemUniforms& u = p.items;
      // Variants without bones have no such uniform, and the test also keeps the bone list, which
      // may be empty, from being read for them.
      if (p.u.bones >= 0 && u.firstBone != item.firstBone) {
        u.firstBone = item.firstBone;
        gl.UniformMatrix4fv(mu.bones, static_cast<GLsizei>(item.boneCount), GL_FALSE, glm::value_ptr(pass.bones[item.firstBone].m));
      }
      if (std::memcmp(&u.model, &item.model.m, sizeof u.model) != 0) {
        u.model = item.model.m;
        // The inverse transpose keeps normals perpendicular when the scale is uneven; the model
        // matrix itself would tilt them.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model.m)));
        glm::mat4 mvp = viewProj * item.model.m;
        gl.UniformMatrix4fv(mu.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
        gl.UniformMatrix4fv(mu.model, 1, GL_FALSE, glm::value_ptr(item.model.m));
        gl.UniformMatrix3fv(mu.normal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
      }
      if (u.st != item.textureST) {
        u.st = item.textureST;
        gl.Uniform4f(mu.st, item.textureST.x, item.textureST.y, item.textureST.z, item.textureST.w);
      }
      if (u.tint != item.tint) {
        u.tint = item.tint;
        gl.Uniform4f(mu.tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
      }
      if (u.emission != item.emission) {
        u.emission = item.emission;
        glm::vec3 e = Linear(item.emission);
        gl.Uniform3f(mu.emission, e.x, e.y, e.z);
      }
      BindTexture0(TextureId(item.texture));
      SetBlend(item.transparent);
      // Transparent draws are still tested against depth but leave none behind, so one does not
      // hide another drawn after it.
      SetDepthMask(!item.transparent);
      SetCull(item.cullBackFaces);
      Draw(static_cast<GLsizei>(item.indexCount), item.firstIndex);
      drawn += item.indexCount;
      if (flushAt && drawn >= flushAt) {
        gl.Flush();
        // Set to 0 so that a call hands on its work once at most.
        flushAt = 0;
      }
    }
  }
};

GlBackend::GlBackend() : impl_(std::make_unique<Impl>()) {}

// Needs a current GL context, as it loads functions, compiles and allocates at once. Each failure
// returns null with the reason in `error`.
std::unique_ptr<GlBackend> GlBackend::Create(GlApi::GetProc getProc, std::function<void()> present,
                                             std::function<void(int&, int&)> drawableSize, std::string& error) {
  std::unique_ptr<GlBackend> b(new GlBackend());
  Impl& m = *b->impl_;
  const char* missing = nullptr;
  if (!m.gl.Load(getProc, &missing)) {
    error = std::string("OpenGL entry point missing: ") + (missing ? missing : "?");
    return nullptr;
  }
  auto str = [&](GLenum e) {
    const GLubyte* s = m.gl.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  b->description_ = str(GL_VENDOR) + " / " + str(GL_RENDERER) + " / " + str(GL_VERSION);
  // Software GL multisamples too: it spends more CPU than the post pass, but on an idle machine
  // its frames are no slower and its edges are smoother, so the post pass stays for contexts
  // without multisampling.
  // The mesh programs are made as draws need them; the fullest variant is made here, so that a
  // context that cannot run them fails now.
  const std::string skinnedDepth = WithDefines(GlShaders::kDepthVertex, SkinDefines());
  if (!m.MeshVariant(kSkinnedBit | kLitBit | kShadowsBit | (1 << kFogShift), error) ||
      !m.Compile(m.flatProgram, GlShaders::k2DVertex, GlShaders::k2DFragment, error) ||
      !m.Compile(m.skyProgram, GlShaders::kSkyVertex, GlShaders::kSkyFragment, error) ||
      !m.Compile(m.depths[0].id, GlShaders::kDepthVertex, GlShaders::kDepthFragment, error) ||
      !m.Compile(m.depths[1].id, skinnedDepth.c_str(), GlShaders::kDepthFragment, error) ||
      !m.Compile(m.fxaaProgram, GlShaders::k2DVertex, GlShaders::kFxaaFragment, error)) {
    return nullptr;
  }
  m.LocateUniforms();
  GLint samples = 1;
  m.gl.GetIntegerv(GL_MAX_SAMPLES, &samples);
  m.maxSamples = std::max(1, static_cast<int>(samples));
  m.present = std::move(present);
  m.drawableSize = std::move(drawableSize);
  m.MakeStream(m.stream, false);
  m.MakeStream(m.stream2D, true);
  m.gl.GenVertexArrays(1, &m.emptyVao);
  m.gl.GenTextures(1, &m.whiteTexture);
  m.BindTexture0(m.whiteTexture);
  // Bound for draws without a texture, so that the same shader serves both. All bytes are equal,
  // so the byte order does not matter.
  const std::uint32_t white = 0xFFFFFFFFu;
  m.gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  m.gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  m.gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Triangles that run clockwise on the screen are front faces, and culling drops the others.
  // Meshes must be wound to match or they show their insides.
  m.gl.FrontFace(GL_CW);
  m.gl.CullFace(GL_BACK);
  m.gl.DepthFunc(GL_LESS);
  m.gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // GL keeps an error until it is asked for, so one check here covers the setup calls above.
  if (m.gl.GetError() != GL_NO_ERROR) {
    error = "OpenGL error while setting up";
    return nullptr;
  }
  return b;
}

// The context must still be current, as every line here makes GL calls. Deleting the name 0 is
// ignored by GL, so parts that were not made need no check.
GlBackend::~GlBackend() {
  Impl& m = *impl_;
  for (auto& [id, g] : m.geometry) m.FreeGeometry(g);
  m.FreeGeometry(m.stream);
  m.FreeGeometry(m.stream2D);
  m.gl.DeleteVertexArrays(1, &m.emptyVao);
  for (auto& [t, g] : m.textures) m.gl.DeleteTextures(1, &g.id);
  for (auto& [t, target] : m.renderTargets) m.FreeTarget(target);
  m.FreeTarget(m.msaa);
  if (m.msaaColor) m.gl.DeleteRenderbuffers(1, &m.msaaColor);
  m.FreeTarget(m.resolved);
  m.FreeTarget(m.postSource);
  if (m.shadowFbo) m.gl.DeleteFramebuffers(1, &m.shadowFbo);
  if (m.shadowTex) m.gl.DeleteTextures(1, &m.shadowTex);
  m.gl.DeleteTextures(1, &m.whiteTexture);
  for (auto& p : m.meshes) {
    if (p.id) m.gl.DeleteProgram(p.id);
  }
  for (GLuint p : {m.flatProgram, m.skyProgram, m.depths[0].id, m.depths[1].id, m.fxaaProgram}) m.gl.DeleteProgram(p);
}

int GlBackend::maxSamples() const { return impl_->maxSamples; }
void GlBackend::SetForcePostAntiAliasing(bool on) { impl_->forcePostAa = on; }
const GlBackend::FrameStats& GlBackend::lastFrameStats() const { return impl_->lastStats; }
void GlBackend::Finish() { impl_->gl.Finish(); }

void GlBackend::BeginFrame(int screenWidth, int screenHeight) {
  Impl& m = *impl_;
  m.stats = FrameStats{};
  // Taken before the sweep, so the deletions it makes count towards this frame's GL calls.
  m.callsAtFrameStart = m.gl.calls;
  m.Sweep();
  (void)screenWidth;
  (void)screenHeight;
}

void GlBackend::BeginTarget(RenderTexture* target, int width, int height) {
  Impl& m = *impl_;
  // Waiting batches belong to the target that is still bound, so they are drawn before the target
  // and its size change.
  m.Flush2D();
  m.currentTarget = target;
  if (target) {
    Impl::Target& t = m.renderTargets[target];
    // A target seen for the first time has size 0 and so takes this path too; one of unchanged
    // size keeps its picture from earlier frames.
    if (t.width != target->width() || t.height != target->height()) m.MakeTarget(t, target->width(), target->height(), 1, nullptr);
    t.lastUsed = Time::frameCount();
    m.targetWidth = t.width;
    m.targetHeight = t.height;
  } else {
    m.EnsureScreen(width, height);
    m.targetWidth = width;
    m.targetHeight = height;
    m.screenInPost = false;
  }
  m.BindTargetFramebuffer();
}

// Draws one camera over what the target holds: shadow map, clear, opaque draws, sky, then
// transparent draws. It flushes the canvas first so that 2D drawn earlier stays beneath, and
// leaves blending, culling, depth test and scissor off.
void GlBackend::DrawPass(const CameraPass& pass) {
  Impl& m = *impl_;
  GlApi& gl = m.gl;
  m.Flush2D();
  int vx = static_cast<int>(std::lround(pass.viewport.x)), vy = static_cast<int>(std::lround(pass.viewport.y));
  int vw = static_cast<int>(std::lround(pass.viewport.width)), vh = static_cast<int>(std::lround(pass.viewport.height));
  // The shadow map is drawn first: it uses a framebuffer of its own.
  glm::mat4 toMap(1.0f);
  float texelWorld = 0.0f;
  bool shadows = pass.light.hasSun && pass.light.sunShadows && !pass.items.empty() && m.RenderShadows(pass, toMap, texelWorld);
  if (!m.currentTarget && m.postAa && !m.screenInPost) m.EnterPostSource(pass);
  gl.Viewport(vx, vy, vw, vh);
  // A clear ignores the viewport but obeys the scissor, so this keeps it from wiping other
  // cameras' parts of the target.
  m.SetScissor(true);
  gl.Scissor(vx, vy, vw, vh);
  GLbitfield clear = 0;
  if (pass.clearFlags == CameraClearFlags::SolidColor) {
    gl.ClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (pass.clearFlags != CameraClearFlags::Nothing) {
    // A depth clear does nothing while depth writes are off, and the canvas leaves them off.
    m.SetDepthMask(true);
    gl.ClearDepth(1.0);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) gl.Clear(clear);
  const bool sky = pass.clearFlags == CameraClearFlags::Skybox;
  if (pass.items.empty()) {
    // With nothing drawn there is no depth to respect, so the sky is painted without a test.
    if (sky) m.DrawSky(pass, false);
    m.SetScissor(false);
    return;
  }
  m.SetScissor(false);

  m.SetDepthTest(true);
  m.SetPassUniforms(pass, shadows, toMap, texelWorld);
  if (!pass.billboards.indices.empty()) m.Upload(m.stream, pass.billboards, GL_STREAM_DRAW);
  // The sky goes after what is opaque, only where nothing was drawn: software GL shades each of
  // its pixels, and most are hidden.
  std::size_t opaque = 0;
  std::uint64_t opaqueIndices = 0;
  for (; opaque < pass.items.size() && !pass.items[opaque].transparent; ++opaque) {
    if (!pass.items[opaque].shadowOnly) opaqueIndices += pass.items[opaque].indexCount;
  }
  // Software GL bins the draws on this thread and rasterises them on its own threads only once
  // they are handed on: handing on the first half of the opaque draws lets those threads work
  // while the rest is binned.
  m.DrawItems(pass, 0, opaque, opaqueIndices / 2);
  if (sky) {
    // Limits the sky to this camera's viewport.
    m.SetScissor(true);
    m.DrawSky(pass, true);
    m.SetScissor(false);
    m.SetDepthTest(true);
  }
  m.DrawItems(pass, opaque, pass.items.size());
  m.SetDepthMask(true);
  m.SetBlend(false);
  m.SetCull(false);
  m.SetDepthTest(false);
}

Painter2D& GlBackend::painter() { return impl_->painter; }

// Finishes the target: canvas first, then whichever smoothing the screen uses. Afterwards the
// screen's picture is in `resolved`, where EndFrame and ReadPixels look for it.
void GlBackend::EndTarget() {
  Impl& m = *impl_;
  m.Flush2D();
  if (!m.currentTarget) m.ApplyPostAa();
  if (!m.currentTarget && m.msaa.fbo) {
    m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m.msaa.fbo);
    m.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, m.resolved.fbo);
    // Source and destination have the same size, as GL demands when it resolves samples.
    m.gl.BlitFramebuffer(0, 0, m.msaa.width, m.msaa.height, 0, 0, m.resolved.width, m.resolved.height, GL_COLOR_BUFFER_BIT,
                         GL_NEAREST);
  }
  m.gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  m.currentTarget = nullptr;
}

void GlBackend::EndFrame() {
  Impl& m = *impl_;
  if (m.present) {
    // Without a size callback the window is taken to be as large as the picture.
    int w = m.resolved.width, h = m.resolved.height;
    if (m.drawableSize) m.drawableSize(w, h);
    m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m.resolved.fbo);
    m.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scales when the window's pixels differ from the picture's, as for a 1280-wide picture in a
    // 2560-wide drawable, hence the linear filter.
    m.gl.BlitFramebuffer(0, 0, m.resolved.width, m.resolved.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    m.gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    m.present();
  }
  // Counted after presenting, so the copy to the window is included. The figures are then moved
  // aside, and readers see a finished frame while the next one is counted.
  m.stats.glCalls = m.gl.calls - m.callsAtFrameStart;
  m.lastStats = m.stats;
}

// Reads a rectangle with its origin at the bottom left, rows going upwards. Returns false, leaving
// `out` alone, for a target that was never drawn, an empty rectangle or one that reaches outside.
bool GlBackend::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) {
  Impl& m = *impl_;
  m.Flush2D();
  GLuint fbo;
  int tw, th;
  if (source) {
    auto it = m.renderTargets.find(source);
    if (it == m.renderTargets.end()) return false;
    fbo = it->second.fbo;
    tw = it->second.width;
    th = it->second.height;
  } else {
    // Mid-frame with the post pass on, the picture is still in its source.
    fbo = m.screenInPost ? m.postSource.fbo : m.resolved.fbo;
    tw = m.resolved.width;
    th = m.resolved.height;
  }
  // Framebuffer 0 is the window's own, so a screen target that does not exist yet must be refused
  // instead of read.
  if (!fbo || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > tw || y + height > th) return false;
  GLint previous = 0;
  // The read may come in the middle of drawing, so the framebuffer in use is asked for and put
  // back at the end.
  m.gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!source && m.currentTarget == nullptr && m.msaa.fbo && static_cast<GLuint>(previous) == m.msaa.fbo) {
    // Mid-frame on a multisampled screen: resolve what is there first.
    m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m.msaa.fbo);
    m.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, m.resolved.fbo);
    m.gl.BlitFramebuffer(0, 0, tw, th, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // The cast makes the product a size_t, so a large rectangle does not overflow int.
  out.resize(static_cast<std::size_t>(width) * height);
  m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  m.gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  m.gl.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  m.gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // A read of the whole target also refreshes the render texture's own pixels. A partial read does
  // not, as it would mix old and new.
  if (source && static_cast<int>(source->pixels().size()) == tw * th && x == 0 && y == 0 && width == tw && height == th) {
    source->pixels() = out;
  }
  return true;
}

}  // namespace engine
