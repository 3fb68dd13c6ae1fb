/*
 * Sets one of two complete lighting moods by writing to the camera, the light passed in and the
 * global render settings. Both entry points hand the light to Sun, which also registers it as the
 * scene's sun. The settings are shared, so the last call wins.
 */
#include "content/kit/look/SceneLook.h"

#include "content/kit/ui/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace content::kit {

using engine::Color;
using engine::RenderSettings;

namespace {
// The light's address goes to the render settings, so the caller must pass the scene's own light,
// not a temporary.
void Sun(engine::Light& sun, Color color, float intensity, float shadowStrength) {
  sun.SetColor(color);
  sun.SetIntensity(intensity);
  sun.SetShadows(engine::LightShadows::Soft);
  sun.SetShadowStrength(shadowStrength);
  RenderSettings::SetSun(&sun);
}
}  // namespace

void SceneLook::Outdoor(engine::Camera& camera, engine::Light& sun) {
  camera.SetClearFlags(engine::CameraClearFlags::Skybox);
  RenderSettings::SetSkyColors(Palette::SkyTop, Palette::SkyHorizon, Palette::Ground);
  RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
  RenderSettings::SetAmbientSkyColor(Color(0.60f, 0.70f, 0.88f));
  RenderSettings::SetAmbientEquatorColor(Color(0.56f, 0.58f, 0.60f));
  RenderSettings::SetAmbientGroundColor(Color(0.36f, 0.42f, 0.30f));
  Sun(sun, Color(1.0f, 0.95f, 0.86f), 0.95f, 0.6f);
  RenderSettings::SetShadowDistance(35.0f);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(engine::FogMode::Linear);
  // Fog takes the horizon's colour, so distant ground fades into the sky behind it.
  RenderSettings::SetFogColor(Palette::SkyHorizon);
  RenderSettings::SetFogStartDistance(45.0f);
  RenderSettings::SetFogEndDistance(240.0f);
}

void SceneLook::Indoor(engine::Camera& camera, engine::Light& sun) {
  camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
  RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
  RenderSettings::SetAmbientSkyColor(Color(0.66f, 0.62f, 0.58f));
  RenderSettings::SetAmbientEquatorColor(Color(0.55f, 0.50f, 0.46f));
  RenderSettings::SetAmbientGroundColor(Color(0.36f, 0.32f, 0.30f));
  Sun(sun, Color(1.0f, 0.92f, 0.80f), 0.9f, 0.5f);
  RenderSettings::SetShadowDistance(20.0f);
  // Switched off explicitly, because an earlier Outdoor call may have left fog on.
  RenderSettings::SetFog(false);
}

}  // namespace content::kit
