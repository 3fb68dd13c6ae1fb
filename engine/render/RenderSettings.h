#pragma once

#include "engine/math/Color.h"

namespace engine {

class Light;

enum class AmbientMode { Flat = 3, Trilight = 1 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide lighting of the current engine. Colours are as authored (sRGB); the GL backend
// lights in linear space.
class RenderSettings {
 public:
  // Flat: one ambient colour from every side. Trilight: a hemisphere, the sky colour from above,
  // the equator colour from the sides, the ground colour from below.
  static AmbientMode ambientMode();
  static void SetAmbientMode(AmbientMode mode);
  static Color ambientLight();
  static void SetAmbientLight(Color color);
  static Color ambientSkyColor();
  static void SetAmbientSkyColor(Color color);
  static Color ambientEquatorColor();
  static void SetAmbientEquatorColor(Color color);
  static Color ambientGroundColor();
  static void SetAmbientGroundColor(Color color);

  // The light used as the sun; none means the most intense enabled directional light.
  static Light* sun();
  static void SetSun(Light* light);
  // The directional light the backends shade with now, or none.
  static Light* ActiveSun();

  // What a camera that clears to the sky shows: a gradient from the horizon up to the zenith
  // and down to below the horizon.
  static Color skyZenithColor();
  static Color skyHorizonColor();
  static Color skyGroundColor();
  static void SetSkyColors(Color zenith, Color horizon, Color ground);

  // Distance fog towards `fogColor`: linear between the start and end distances, or
  // exponential by the density.
  static bool fog();
  static void SetFog(bool on);
  static Color fogColor();
  static void SetFogColor(Color color);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static float fogDensity();
  static void SetFogDensity(float density);
  static float fogStartDistance();
  static void SetFogStartDistance(float distance);
  static float fogEndDistance();
  static void SetFogEndDistance(float distance);

  // How far from the camera the sun's shadows reach (world units).
  static float shadowDistance();
  static void SetShadowDistance(float distance);
};

}  // namespace engine
