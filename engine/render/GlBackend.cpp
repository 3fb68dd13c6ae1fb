#include "engine/render/GlBackend.h"

#include <cstddef>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Painter2D.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform vec4 uST;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform int uLit;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vUv = aUv * uST.xy + uST.zw;
  vec4 c = aColor * uTint;
  if (uLit == 1) {
    vec3 n = normalize(uNormalMatrix * aNormal);
    c.rgb *= uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
  }
  c.rgb += uEmission;
  vColor = c;
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

const char* k2DVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / uSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;
};

}  // namespace

struct GlBackend::Impl {
  GlApi gl;
  std::function<void()> present;
  std::function<void(int&, int&)> drawableSize;
  Program mesh, flat;
  GLuint whiteTexture = 0;

  struct GpuGeometry {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };
  std::unordered_map<std::uint64_t, GpuGeometry> geometry;
  GpuGeometry stream;    // billboards
  GpuGeometry stream2D;  // canvas batches

  struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };
  std::unordered_map<const Texture*, GpuTexture> textures;

  struct Target {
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
  int screenWidth = 0, screenHeight = 0;

  RenderTexture* currentTarget = nullptr;
  bool onScreen = false;
  int targetWidth = 0, targetHeight = 0;
  std::int64_t lastSweep = 0;

  // 2D batching
  std::vector<Vertex2D> batch;
  std::vector<std::uint32_t> batchIndices;
  const Texture* batchTexture = nullptr;
  Rect batchClip;
  bool batchClipped = false;

  class Painter : public Painter2D {
   public:
    explicit Painter(Impl& impl) : impl_(impl) {}
    Vector2Int size() const override { return {impl_.targetWidth, impl_.targetHeight}; }
    void DrawTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                       std::size_t indexCount, const Texture* texture) override {
      impl_.Queue2D(vertices, vertexCount, indices, indexCount, texture, hasClipRect(), clipRect());
    }

   private:
    Impl& impl_;
  };
  Painter painter{*this};

  bool Compile(Program& p, const char* vs, const char* fs, std::string& error) {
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
    p.id = gl.CreateProgram();
    gl.AttachShader(p.id, v);
    gl.AttachShader(p.id, f);
    gl.LinkProgram(p.id);
    gl.DeleteShader(v);
    gl.DeleteShader(f);
    GLint ok = 0;
    gl.GetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl.GetProgramInfoLog(p.id, sizeof log, nullptr, log);
      error = std::string("program: ") + log;
      return false;
    }
    return true;
  }

  GLint U(Program& p, const char* name) {
    auto it = p.uniforms.find(name);
    if (it != p.uniforms.end()) return it->second;
    GLint loc = gl.GetUniformLocation(p.id, name);
    p.uniforms.emplace(name, loc);
    return loc;
  }

  void MakeStream(GpuGeometry& g, bool twoD) {
    gl.GenVertexArrays(1, &g.vao);
    gl.GenBuffers(1, &g.vbo);
    gl.GenBuffers(1, &g.ibo);
    gl.BindVertexArray(g.vao);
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
    gl.BindVertexArray(0);
  }

  void FreeGeometry(GpuGeometry& g) {
    gl.DeleteVertexArrays(1, &g.vao);
    gl.DeleteBuffers(1, &g.vbo);
    gl.DeleteBuffers(1, &g.ibo);
  }

  void Upload(GpuGeometry& g, const GeometryBuffer& src, GLenum usage) {
    gl.BindVertexArray(g.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(src.vertices.size() * sizeof(RenderVertex)), src.vertices.data(),
                  usage);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(src.indices.size() * sizeof(std::uint32_t)),
                  src.indices.data(), usage);
    g.version = src.version;
  }

  GpuGeometry& Geometry(const GeometryBuffer& src) {
    GpuGeometry& g = geometry[src.id];
    if (!g.vao) MakeStream(g, false);
    if (g.version != src.version) Upload(g, src, GL_STATIC_DRAW);
    g.lastUsed = Time::frameCount();
    return g;
  }

  GLuint TextureId(const Texture* texture) {
    if (!texture) return whiteTexture;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
      auto it = renderTargets.find(rt);
      return it != renderTargets.end() && it->second.width == rt->width() && it->second.height == rt->height()
                 ? it->second.color
                 : whiteTexture;
    }
    auto* t2 = dynamic_cast<const Texture2D*>(texture);
    if (!t2) return whiteTexture;
    GpuTexture& g = textures[texture];
    g.lastUsed = Time::frameCount();
    if (!g.id) gl.GenTextures(1, &g.id);
    gl.BindTexture(GL_TEXTURE_2D, g.id);
    if (g.version != t2->version()) {
      gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
      gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2->data());
      g.version = t2->version();
    }
    GLint filter = texture->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture->wrapMode() == TextureWrapMode::Repeat   ? GL_REPEAT
                 : texture->wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                   : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
  }

  void MakeTarget(Target& t, int w, int h, int samples, GLuint* msaaColorOut) {
    FreeTarget(t);
    t.width = w;
    t.height = h;
    gl.GenFramebuffers(1, &t.fbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (samples > 1) {
      gl.GenRenderbuffers(1, msaaColorOut);
      gl.BindRenderbuffer(GL_RENDERBUFFER, *msaaColorOut);
      gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
      gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, *msaaColorOut);
    } else {
      gl.GenTextures(1, &t.color);
      gl.BindTexture(GL_TEXTURE_2D, t.color);
      gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    }
    gl.GenRenderbuffers(1, &t.depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, t.depth);
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, w, h);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("GL: incomplete framebuffer");
  }

  void FreeTarget(Target& t) {
    if (t.fbo) gl.DeleteFramebuffers(1, &t.fbo);
    if (t.color) gl.DeleteTextures(1, &t.color);
    if (t.depth) gl.DeleteRenderbuffers(1, &t.depth);
    t = Target{};
  }

  void EnsureScreen(int w, int h) {
    int samples = QualitySettings::antiAliasing();
    if (resolved.width != w || resolved.height != h) MakeTarget(resolved, w, h, 1, nullptr);
    if (samples > 1 && (msaa.width != w || msaa.height != h || msaaSamples != samples)) {
      if (msaaColor) gl.DeleteRenderbuffers(1, &msaaColor);
      msaaColor = 0;
      MakeTarget(msaa, w, h, samples, &msaaColor);
      msaaSamples = samples;
    } else if (samples <= 1 && msaa.fbo) {
      FreeTarget(msaa);
      if (msaaColor) gl.DeleteRenderbuffers(1, &msaaColor);
      msaaColor = 0;
      msaaSamples = 0;
    }
  }

  void Sweep() {
    std::int64_t now = Time::frameCount();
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
        gl.DeleteTextures(1, &it->second.id);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Flush2D() {
    if (batchIndices.empty()) return;
    gl.Disable(GL_DEPTH_TEST);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Viewport(0, 0, targetWidth, targetHeight);
    if (batchClipped) {
      gl.Enable(GL_SCISSOR_TEST);
      int x0 = static_cast<int>(std::lround(batchClip.xMin())), y0 = static_cast<int>(std::lround(batchClip.yMin()));
      int x1 = static_cast<int>(std::lround(batchClip.xMax())), y1 = static_cast<int>(std::lround(batchClip.yMax()));
      gl.Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      gl.Disable(GL_SCISSOR_TEST);
    }
    gl.UseProgram(flat.id);
    gl.Uniform2f(U(flat, "uSize"), static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    gl.ActiveTexture(GL_TEXTURE0);
    GLuint tex = TextureId(batchTexture);
    gl.BindTexture(GL_TEXTURE_2D, tex);
    gl.Uniform1i(U(flat, "uTex"), 0);
    gl.BindVertexArray(stream2D.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, stream2D.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex2D)), batch.data(), GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIndices.size() * sizeof(std::uint32_t)),
                  batchIndices.data(), GL_STREAM_DRAW);
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices.size()), GL_UNSIGNED_INT, nullptr);
    gl.BindVertexArray(0);
    gl.Disable(GL_SCISSOR_TEST);
    batch.clear();
    batchIndices.clear();
  }

  void Queue2D(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount,
               const Texture* texture, bool clipped, Rect clip) {
    if (!batchIndices.empty() && (texture != batchTexture || clipped != batchClipped || (clipped && clip != batchClip))) {
      Flush2D();
    }
    batchTexture = texture;
    batchClipped = clipped;
    batchClip = clip;
    auto base = static_cast<std::uint32_t>(batch.size());
    batch.insert(batch.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
      if (indices[i] < vertexCount) batchIndices.push_back(base + indices[i]);
    }
  }

  void BindTargetFramebuffer() {
    if (currentTarget) {
      gl.BindFramebuffer(GL_FRAMEBUFFER, renderTargets[currentTarget].fbo);
    } else {
      gl.BindFramebuffer(GL_FRAMEBUFFER, msaa.fbo ? msaa.fbo : resolved.fbo);
    }
  }
};

GlBackend::GlBackend() : impl_(std::make_unique<Impl>()) {}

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
  if (!m.Compile(m.mesh, kMeshVertex, kFragment, error) || !m.Compile(m.flat, k2DVertex, kFragment, error)) return nullptr;
  m.present = std::move(present);
  m.drawableSize = std::move(drawableSize);
  m.MakeStream(m.stream, false);
  m.MakeStream(m.stream2D, true);
  m.gl.GenTextures(1, &m.whiteTexture);
  m.gl.BindTexture(GL_TEXTURE_2D, m.whiteTexture);
  const std::uint32_t white = 0xFFFFFFFFu;
  m.gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  m.gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  m.gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (m.gl.GetError() != GL_NO_ERROR) {
    error = "OpenGL error while setting up";
    return nullptr;
  }
  return b;
}

GlBackend::~GlBackend() {
  Impl& m = *impl_;
  for (auto& [id, g] : m.geometry) m.FreeGeometry(g);
  m.FreeGeometry(m.stream);
  m.FreeGeometry(m.stream2D);
  for (auto& [t, g] : m.textures) m.gl.DeleteTextures(1, &g.id);
  for (auto& [t, target] : m.renderTargets) m.FreeTarget(target);
  m.FreeTarget(m.msaa);
  if (m.msaaColor) m.gl.DeleteRenderbuffers(1, &m.msaaColor);
  m.FreeTarget(m.resolved);
  m.gl.DeleteTextures(1, &m.whiteTexture);
  m.gl.DeleteProgram(m.mesh.id);
  m.gl.DeleteProgram(m.flat.id);
}

void GlBackend::BeginFrame(int screenWidth, int screenHeight) {
  impl_->Sweep();
  impl_->screenWidth = screenWidth;
  impl_->screenHeight = screenHeight;
}

void GlBackend::BeginTarget(RenderTexture* target, int width, int height) {
  Impl& m = *impl_;
  m.currentTarget = target;
  m.onScreen = target == nullptr;
  if (target) {
    Impl::Target& t = m.renderTargets[target];
    if (t.width != target->width() || t.height != target->height()) m.MakeTarget(t, target->width(), target->height(), 1, nullptr);
    t.lastUsed = Time::frameCount();
    m.targetWidth = t.width;
    m.targetHeight = t.height;
  } else {
    m.EnsureScreen(width, height);
    m.targetWidth = width;
    m.targetHeight = height;
  }
  m.BindTargetFramebuffer();
}

void GlBackend::DrawPass(const CameraPass& pass) {
  Impl& m = *impl_;
  GlApi& gl = m.gl;
  m.Flush2D();
  int vx = static_cast<int>(std::lround(pass.viewport.x)), vy = static_cast<int>(std::lround(pass.viewport.y));
  int vw = static_cast<int>(std::lround(pass.viewport.width)), vh = static_cast<int>(std::lround(pass.viewport.height));
  gl.Viewport(vx, vy, vw, vh);
  gl.Enable(GL_SCISSOR_TEST);
  gl.Scissor(vx, vy, vw, vh);
  GLbitfield clear = 0;
  if (pass.clearFlags == CameraClearFlags::SolidColor || pass.clearFlags == CameraClearFlags::Skybox) {
    gl.ClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (pass.clearFlags != CameraClearFlags::Nothing) {
    gl.DepthMask(GL_TRUE);
    gl.ClearDepth(1.0);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) gl.Clear(clear);
  gl.Disable(GL_SCISSOR_TEST);
  if (pass.items.empty()) return;

  gl.Enable(GL_DEPTH_TEST);
  gl.DepthFunc(GL_LESS);
  gl.FrontFace(GL_CW);
  gl.CullFace(GL_BACK);
  gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.UseProgram(m.mesh.id);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.Uniform1i(m.U(m.mesh, "uTex"), 0);
  gl.Uniform3f(m.U(m.mesh, "uSunDir"), pass.light.sunDirection.x, pass.light.sunDirection.y, pass.light.sunDirection.z);
  Color sun = pass.light.hasSun ? pass.light.sunColor : Color::clear();
  gl.Uniform3f(m.U(m.mesh, "uSunColor"), sun.r, sun.g, sun.b);
  gl.Uniform3f(m.U(m.mesh, "uAmbient"), pass.light.ambient.r, pass.light.ambient.g, pass.light.ambient.b);
  if (!pass.billboards.indices.empty()) m.Upload(m.stream, pass.billboards, GL_STREAM_DRAW);

  glm::mat4 viewProj = pass.projection.m * pass.view.m;
  const GLint uMvp = m.U(m.mesh, "uMvp"), uNormal = m.U(m.mesh, "uNormalMatrix"), uST = m.U(m.mesh, "uST"),
              uTint = m.U(m.mesh, "uTint"), uEmission = m.U(m.mesh, "uEmission"), uLit = m.U(m.mesh, "uLit");
  GLuint boundVao = 0;
  for (const DrawItem& item : pass.items) {
    GLuint vao;
    if (item.geometry) {
      vao = m.Geometry(*item.geometry).vao;
    } else {
      vao = m.stream.vao;
    }
    if (vao != boundVao) {
      gl.BindVertexArray(vao);
      boundVao = vao;
    }
    glm::mat4 mvp = viewProj * item.model.m;
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model.m)));
    gl.UniformMatrix4fv(uMvp, 1, GL_FALSE, glm::value_ptr(mvp));
    gl.UniformMatrix3fv(uNormal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    gl.Uniform4f(uST, item.textureST.x, item.textureST.y, item.textureST.z, item.textureST.w);
    gl.Uniform4f(uTint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
    gl.Uniform3f(uEmission, item.emission.r, item.emission.g, item.emission.b);
    gl.Uniform1i(uLit, item.lit ? 1 : 0);
    gl.BindTexture(GL_TEXTURE_2D, m.TextureId(item.texture));
    if (item.transparent) {
      gl.Enable(GL_BLEND);
      gl.DepthMask(GL_FALSE);
    } else {
      gl.Disable(GL_BLEND);
      gl.DepthMask(GL_TRUE);
    }
    if (item.cullBackFaces) {
      gl.Enable(GL_CULL_FACE);
    } else {
      gl.Disable(GL_CULL_FACE);
    }
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                    reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t)));
  }
  gl.BindVertexArray(0);
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_BLEND);
  gl.Disable(GL_CULL_FACE);
  gl.Disable(GL_DEPTH_TEST);
}

Painter2D& GlBackend::painter() { return impl_->painter; }

void GlBackend::EndTarget() {
  Impl& m = *impl_;
  m.Flush2D();
  if (!m.currentTarget && m.msaa.fbo) {
    m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m.msaa.fbo);
    m.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, m.resolved.fbo);
    m.gl.BlitFramebuffer(0, 0, m.msaa.width, m.msaa.height, 0, 0, m.resolved.width, m.resolved.height, GL_COLOR_BUFFER_BIT,
                         GL_NEAREST);
  }
  m.gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  m.currentTarget = nullptr;
}

void GlBackend::EndFrame() {
  Impl& m = *impl_;
  if (!m.present) return;
  int w = m.resolved.width, h = m.resolved.height;
  if (m.drawableSize) m.drawableSize(w, h);
  m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m.resolved.fbo);
  m.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  m.gl.BlitFramebuffer(0, 0, m.resolved.width, m.resolved.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  m.gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  m.present();
}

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
    fbo = m.resolved.fbo;
    tw = m.resolved.width;
    th = m.resolved.height;
  }
  if (!fbo || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > tw || y + height > th) return false;
  GLint previous = 0;
  m.gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!source && m.currentTarget == nullptr && m.msaa.fbo && static_cast<GLuint>(previous) == m.msaa.fbo) {
    // Mid-frame on a multisampled screen: resolve what is there first.
    m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m.msaa.fbo);
    m.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, m.resolved.fbo);
    m.gl.BlitFramebuffer(0, 0, tw, th, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  out.resize(static_cast<std::size_t>(width) * height);
  m.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  m.gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  m.gl.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  m.gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (source && static_cast<int>(source->pixels().size()) == tw * th && x == 0 && y == 0 && width == tw && height == th) {
    source->pixels() = out;
  }
  return true;
}

}  // namespace engine
