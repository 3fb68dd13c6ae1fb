#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object. Constant pixel size keeps a fixed
// factor; scale with screen size scales the reference resolution to the screen, matching its
// width, its height or a blend of both (in log space), or expanding or shrinking to fit; constant
// physical size keeps elements a physical size from the screen's dots per inch. World canvases
// take the dynamic pixels per unit.
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler& other) = default;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float referencePixelsPerUnit = 100.0f;
  // Constant pixel size.
  float scaleFactor = 1.0f;
  // Scale with screen size.
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0.0f;
  // Constant physical size.
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;
  // World canvases.
  float dynamicPixelsPerUnit = 1.0f;

  // The factor for the current screen under the current settings.
  float ComputeScaleFactor() const;
  // Applies the factor to the canvas now.
  void Handle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
