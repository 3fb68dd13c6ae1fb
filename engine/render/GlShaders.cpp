#include "engine/render/GlShaders.h"

namespace engine {

// sRGB is taken as a gamma of 2 (a square and a square root), close to the exact curve and far
// cheaper on software GL.
// Lighting is per vertex (the low-poly meshes are flat-shaded, so little is lost): a hemisphere
// ambient from the normal's height and one sun, in linear space. The sun's shadow map is looked
// up per fragment. The programs are compiled per variant, each doing only what its draws need
// (software GL runs every branch of a shader): SKINNED moves the vertices by their bones first,
// LIT lights them, SHADOWS looks the sun's shadows up, FOG is the fog mode (0 none, 1 linear,
// 2 exponential, 3 exponential squared).
const char* const GlShaders::kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef SKINNED
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[BONES];
// Weights sum to 1, or to 0 for a vertex no bone moves.
mat4 skin() {
  return mat4(1.0 - dot(aWeights, vec4(1.0))) + aWeights.x * uBones[aBones.x] + aWeights.y * uBones[aBones.y] +
         aWeights.z * uBones[aBones.z] + aWeights.w * uBones[aBones.w];
}
#endif
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uST;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec4 uFog;  // mode, density, start, end
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
out vec2 vUv;
out vec4 vColor;
#if LIT
out vec3 vAmbient;
out vec3 vSun;
#endif
#if LIT && SHADOWS
out vec3 vShadow;
#endif
#if FOG
out float vFog;
#endif
vec3 toLinear(vec3 c) { return c * c; }
void main() {
#ifdef SKINNED
  mat4 s = skin();
  vec3 pos = (s * vec4(aPos, 1.0)).xyz;
  vec3 normal = (s * vec4(aNormal, 0.0)).xyz;
#else
  vec3 pos = aPos;
  vec3 normal = aNormal;
#endif
  gl_Position = uMvp * vec4(pos, 1.0);
  vUv = aUv * uST.xy + uST.zw;
  vec4 c = aColor * uTint;
  vColor = vec4(toLinear(c.rgb), c.a);
#if LIT
  vec3 n = normalize(uNormalMatrix * normal);
  float up = n.y;
  vAmbient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
  vSun = uSunColor * max(dot(n, -uSunDir), 0.0);
#if SHADOWS
  vShadow = (uShadowMatrix * vec4((uModel * vec4(pos, 1.0)).xyz + n * uShadowOffset, 1.0)).xyz;
#endif
#endif
  // Fog goes by the view depth.
#if FOG == 1
  vFog = clamp((uFog.w - gl_Position.w) / max(uFog.w - uFog.z, 0.0001), 0.0, 1.0);
#elif FOG == 2
  vFog = exp(-uFog.y * gl_Position.w);
#elif FOG == 3
  vFog = exp(-(uFog.y * gl_Position.w) * (uFog.y * gl_Position.w));
#endif
}
)";

const char* const GlShaders::kMeshFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
#if LIT
in vec3 vAmbient;
in vec3 vSun;
#endif
#if LIT && SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
#if FOG
in float vFog;
uniform vec3 uFogColor;
#endif
uniform sampler2D uTex;
uniform vec3 uEmission;
out vec4 oColor;
#if LIT && SHADOWS
// One comparison lookup: the map's linear filtering blends the four nearest texels' tests, a soft
// edge a texel wide (more lookups cost too much on software GL).
float sunVisible() {
  if (vShadow.z < 0.0 || vShadow.z > 1.0) return 1.0;
  return texture(uShadowMap, vShadow);
}
#endif
void main() {
  vec4 t = texture(uTex, vUv);
  vec4 albedo = vColor * vec4(t.rgb * t.rgb, t.a);
#if LIT && SHADOWS
  float lit = 1.0;
  if (vSun.r + vSun.g + vSun.b > 0.0) lit = mix(1.0, sunVisible(), uShadowStrength);
  vec3 c = albedo.rgb * (vAmbient + vSun * lit) + uEmission;
#elif LIT
  vec3 c = albedo.rgb * (vAmbient + vSun) + uEmission;
#else
  vec3 c = albedo.rgb + uEmission;
#endif
#if FOG
  c = mix(uFogColor, c, vFog);
#endif
  oColor = vec4(sqrt(max(c, vec3(0.0))), albedo.a);
}
)";

const char* const GlShaders::k2DVertex = R"(#version 330 core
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

const char* const GlShaders::k2DFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

// One triangle over the viewport; the view ray of each pixel picks the sky's colour.
const char* const GlShaders::kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const GlShaders::kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 oColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec4 near = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float y = dir.y;
  vec3 c = y >= 0.0 ? mix(uHorizon, uZenith, pow(y, 0.55)) : mix(uHorizon, uGround, pow(-y, 0.35));
  oColor = vec4(sqrt(c), 1.0);
}
)";

// The light's matrix comes times the model matrix, and only the position is skinned: this runs
// for every caster's vertex on software GL's one vertex thread.
const char* const GlShaders::kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uLightMvp;
#ifdef SKINNED
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[BONES];
void main() {
  vec4 p = vec4(aPos, 1.0);
  vec4 s = (1.0 - dot(aWeights, vec4(1.0))) * p + aWeights.x * (uBones[aBones.x] * p) + aWeights.y * (uBones[aBones.y] * p) +
           aWeights.z * (uBones[aBones.z] * p) + aWeights.w * (uBones[aBones.w] * p);
  gl_Position = uLightMvp * s;
}
#else
void main() { gl_Position = uLightMvp * vec4(aPos, 1.0); }
#endif
)";

const char* const GlShaders::kDepthFragment = R"(#version 330 core
void main() {}
)";

// Edge smoothing over the finished picture, for contexts without multisampling: blends each
// pixel along the edge its luminance contrast shows.
const char* const GlShaders::kFxaaFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform vec2 uTexel;
out vec4 oColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  // The five taps of the contrast test read whole texels (no filtering: far cheaper on software
  // GL); only pixels on an edge pay for the filtered taps along it.
  ivec2 p = ivec2(gl_FragCoord.xy);
  ivec2 top = textureSize(uTex, 0) - 1;
  vec3 m = texelFetch(uTex, p, 0).rgb;
  float lm = luma(m);
  float ln = luma(texelFetch(uTex, ivec2(p.x, min(p.y + 1, top.y)), 0).rgb);
  float ls = luma(texelFetch(uTex, ivec2(p.x, max(p.y - 1, 0)), 0).rgb);
  float le = luma(texelFetch(uTex, ivec2(min(p.x + 1, top.x), p.y), 0).rgb);
  float lw = luma(texelFetch(uTex, ivec2(max(p.x - 1, 0), p.y), 0).rgb);
  float lo = min(lm, min(min(ln, ls), min(le, lw)));
  float hi = max(lm, max(max(ln, ls), max(le, lw)));
  if (hi - lo < max(0.05, hi * 0.125)) {
    oColor = vec4(m, 1.0);
    return;
  }
  vec2 uv = gl_FragCoord.xy * uTexel;
  vec2 dir = vec2(-(ln - ls), le - lw);
  dir /= max(max(abs(dir.x), abs(dir.y)), 1e-4);
  vec3 a = 0.5 * (texture(uTex, uv + dir * uTexel * (1.0 / 3.0 - 0.5)).rgb +
                  texture(uTex, uv + dir * uTexel * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uTex, uv - dir * uTexel * 0.5).rgb + texture(uTex, uv + dir * uTexel * 0.5).rgb);
  float lb = luma(b);
  oColor = vec4((lb < lo || lb > hi) ? a : b, 1.0);
}
)";

}  // namespace engine
