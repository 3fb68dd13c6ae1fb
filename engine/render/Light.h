/*
 * Holds the settings of one light as plain values and hooks into enabling and disabling, so that
 * the renderer can find it. The setters store what they are given, with no clamping and no
 * notification, so a reader sees a change the next time it asks.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
// LightShadows::None is a new light's default, so shadows have to be asked for.
enum class LightShadows { None, Hard, Soft };

// A light. The backends shade with one directional light (RenderSettings::sun, else the most
// intense enabled directional light) plus the ambient colour.
class Light : public Behaviour {
 public:
  LightType type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  float range() const { return range_; }
  void SetRange(float range) { range_ = range; }
  // In degrees, as the setter's parameter says.
  float spotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  float shadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Directional;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LightShadows shadows_ = LightShadows::None;
  float shadowStrength_ = 1.0f;
  // All bits set, so every layer bit tests true until a mask is set.
  int cullingMask_ = -1;
};

}  // namespace engine
