/*
 * Turns the screen's size or dots per inch into a root canvas's scale factor and reference pixels
 * per unit. Enabling registers the scaler with the UiModule and applies the settings at once
 * through Handle, which gets the factor from ComputeScaleFactor. Disabling unregisters it and puts
 * the canvas back to 1 and 100.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
// Dots per unit of length.
float TargetDpi(CanvasScaler::Unit unit) {
  // Each value is the number of units in one inch, so dpi divided by it gives pixels per unit: 144
  // dpi over 72 points is 2.
  switch (unit) {
    case CanvasScaler::Unit::Centimeters: return 2.54f;
    case CanvasScaler::Unit::Millimeters: return 25.4f;
    case CanvasScaler::Unit::Inches: return 1.0f;
    case CanvasScaler::Unit::Points: return 72.0f;
    case CanvasScaler::Unit::Picas: return 6.0f;
  }
  return 1.0f;
}
}  // namespace

float CanvasScaler::ComputeScaleFactor() const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      float w = static_cast<float>(Screen::width());
      float h = static_cast<float>(Screen::height());
      if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
      float sw = w / referenceResolution.x;
      float sh = h / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match
          // 0.5 give 2^0 = 1, where a plain average would give 1.25.
          float logW = std::log2(sw);
          float logH = std::log2(sh);
          return std::pow(2.0f, Mathf::Lerp(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
        }
        case ScreenMatchMode::Expand:
          return std::min(sw, sh);
        case ScreenMatchMode::Shrink:
          return std::max(sw, sh);
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI;
      return dpi / TargetDpi(physicalUnit);
    }
  }
  return 1.0f;
}

void CanvasScaler::Handle() {
  if (!isActiveAndEnabled()) return;
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  if (canvas->renderMode() == RenderMode::WorldSpace) {
    canvas->SetScaleFactor(dynamicPixelsPerUnit);
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    return;
  }
  float factor = ComputeScaleFactor();
  // A screen of zero size leads to log2(0) and so to zero or NaN; the canvas then keeps its last
  // factor.
  if (factor > 0.0f && std::isfinite(factor)) canvas->SetScaleFactor(factor);
  float ppu = referencePixelsPerUnit;
  if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0.0f) {
    // With the defaults in points this is 100 * 72 / 96 = 75.
    ppu = referencePixelsPerUnit * TargetDpi(physicalUnit) / defaultSpriteDPI;
  }
  canvas->SetReferencePixelsPerUnit(ppu);
}

void CanvasScaler::OnEnable() {
  UiModule::Get().AddScaler(this);
  Handle();
}

void CanvasScaler::OnDisable() {
  UiModule::Get().RemoveScaler(this);
  if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
    canvas->SetScaleFactor(1.0f);
    canvas->SetReferencePixelsPerUnit(100.0f);
  }
}

}  // namespace engine
