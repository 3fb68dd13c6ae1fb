/*
 * Stores the ambient, sky, fog and shadow settings in a per-engine module, with defaults that hold
 * until a setter is called. Setters raise no event; PassBuilder reads the values afresh each time
 * it builds a pass. ActiveSun is the one getter that computes its answer, falling back to a search
 * of the registered lights.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
struct Settings : EngineModule {
  explicit Settings(Engine&) {}
  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
  // The equator and ground colours reach a pass in Trilight mode alone; otherwise PassBuilder uses
  // `ambient` for all three.
  Color ambientEquator{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGround{0.047f, 0.043f, 0.035f, 1.0f};
  Ref<Light> sun;
  Color skyZenith{0.25f, 0.52f, 0.88f, 1.0f};
  Color skyHorizon{0.76f, 0.87f, 0.96f, 1.0f};
  Color skyGround{0.42f, 0.45f, 0.48f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  float shadowDistance = 50.0f;
};
Settings& S() { return Engine::current().Module<Settings>(); }
}  // namespace

AmbientMode RenderSettings::ambientMode() { return S().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { S().ambientMode = mode; }
Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color color) { S().ambient = color; }
// The sky colour of the hemisphere is the flat ambient colour, as one setting.
Color RenderSettings::ambientSkyColor() { return S().ambient; }
void RenderSettings::SetAmbientSkyColor(Color color) { S().ambient = color; }
Color RenderSettings::ambientEquatorColor() { return S().ambientEquator; }
void RenderSettings::SetAmbientEquatorColor(Color color) { S().ambientEquator = color; }
Color RenderSettings::ambientGroundColor() { return S().ambientGround; }
void RenderSettings::SetAmbientGroundColor(Color color) { S().ambientGround = color; }
Light* RenderSettings::sun() { return S().sun.get(); }
void RenderSettings::SetSun(Light* light) { S().sun = light; }

// The light given to SetSun wins while it is active and enabled, whatever its type or intensity.
// Otherwise the brightest registered directional light is taken, and null is returned when there
// is none.
Light* RenderSettings::ActiveSun() {
  Light* chosen = sun();
  if (chosen && chosen->isActiveAndEnabled()) return chosen;
  chosen = nullptr;
  for (Light* l : RenderWorld::Get().lights) {
    if (l->type() != LightType::Directional) continue;
    // The strict comparison keeps the earlier light on a tie: of intensities 1, 1.5 and 1.5, the
    // second light is chosen.
    if (!chosen || l->intensity() > chosen->intensity()) chosen = l;
  }
  return chosen;
}

Color RenderSettings::skyZenithColor() { return S().skyZenith; }
Color RenderSettings::skyHorizonColor() { return S().skyHorizon; }
Color RenderSettings::skyGroundColor() { return S().skyGround; }
void RenderSettings::SetSkyColors(Color zenith, Color horizon, Color ground) {
  S().skyZenith = zenith;
  S().skyHorizon = horizon;
  S().skyGround = ground;
}

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color color) { S().fogColor = color; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
float RenderSettings::fogDensity() { return S().fogDensity; }
// Negative densities are stored as 0.
void RenderSettings::SetFogDensity(float density) { S().fogDensity = std::max(density, 0.0f); }
float RenderSettings::fogStartDistance() { return S().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStart = distance; }
float RenderSettings::fogEndDistance() { return S().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEnd = distance; }
float RenderSettings::shadowDistance() { return S().shadowDistance; }
// Negative distances become 0, and at 0 PassBuilder turns sun shadows off altogether. PassBuilder
// also doubles this value to decide how far away an unseen object may still cast.
void RenderSettings::SetShadowDistance(float distance) { S().shadowDistance = std::max(distance, 0.0f); }

}  // namespace engine
