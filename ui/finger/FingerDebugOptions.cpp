/*
 * Binds five rows of the debug panel to the finger overlay. Each row's getter and setter go
 * through this class's methods, which look the overlay up on each call and pass the value on; the
 * overlay saves and applies it.
 */
#include "ui/finger/FingerDebugOptions.h"

#include "engine/core/Log.h"
#include "ui/finger/FingerController.h"

namespace RuzaduVaved {

namespace {
// HasInstance is asked first, so Instance is not called without an overlay.
FingerController* Overlay() { return FingerController::HasInstance() ? FingerController::Instance() : nullptr; }
}  // namespace

FingerDebugOptions::FingerDebugOptions() : OptionContainer("FingerDebugOptions") {
  AddBool(
      "IsHandActive", [this] { return IsHandActive(); }, [this](bool v) { IsHandActive(v); })
      .SetCategory(kCategory);
  AddBool(
      "IsHandAlwaysActive", [this] { return IsHandAlwaysActive(); }, [this](bool v) { IsHandAlwaysActive(v); })
      .SetCategory(kCategory);
  // The row works in double and the overlay in float, hence the casts; the row's range is 0 to 5.
  AddFloat(
      "Scale", [this] { return static_cast<double>(Scale()); }, [this](double v) { Scale(static_cast<float>(v)); })
      .SetCategory(kCategory)
      .SetRange(0.0, 5.0)
      .SetStep(0.1);
  // No range is set here, as the overlay wraps the index: 7 with five pictures is stored as 2.
  AddInt(
      "ImageIndex", [this] { return static_cast<long long>(ImageIndex()); },
      [this](long long v) { ImageIndex(static_cast<int>(v)); })
      .SetCategory(kCategory);
  AddFloat(
      "HandRotation", [this] { return static_cast<double>(HandRotation()); },
      [this](double v) { HandRotation(static_cast<float>(v)); })
      .SetCategory(kCategory);
}

bool FingerDebugOptions::IsHandActive() const {
  FingerController* overlay = Overlay();
  return overlay && overlay->IsActive();
}

// The one setter that reports a missing overlay; the other four drop the value silently.
void FingerDebugOptions::IsHandActive(bool value) {
  if (FingerController* overlay = Overlay()) {
    overlay->IsActive(value);
  } else {
    engine::Log::Error("Can't find FingerController instance in the scene! Drag it to under UI Canvas.");
  }
}

bool FingerDebugOptions::IsHandAlwaysActive() const {
  FingerController* overlay = Overlay();
  return overlay && overlay->IsAlwaysActive();
}

void FingerDebugOptions::IsHandAlwaysActive(bool value) {
  if (FingerController* overlay = Overlay()) overlay->IsAlwaysActive(value);
}

// 1 is also what the overlay reads for a scale that was not saved, so the row looks the same
// either way.
float FingerDebugOptions::Scale() const {
  FingerController* overlay = Overlay();
  return overlay ? overlay->Scale() : 1.0f;
}

void FingerDebugOptions::Scale(float value) {
  if (FingerController* overlay = Overlay()) overlay->Scale(value);
}

int FingerDebugOptions::ImageIndex() const {
  FingerController* overlay = Overlay();
  return overlay ? overlay->ImageIndex() : 0;
}

void FingerDebugOptions::ImageIndex(int value) {
  if (FingerController* overlay = Overlay()) overlay->ImageIndex(value);
}

float FingerDebugOptions::HandRotation() const {
  FingerController* overlay = Overlay();
  return overlay ? overlay->Rotation() : 0.0f;
}

void FingerDebugOptions::HandRotation(float value) {
  if (FingerController* overlay = Overlay()) overlay->Rotation(value);
}

}  // namespace RuzaduVaved
