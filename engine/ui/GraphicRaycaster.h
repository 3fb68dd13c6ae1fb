#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// Hits the raycast-target graphics of its canvas (and of nested canvases without a raycaster of
// their own) under a screen point, front first. Overlay canvases come before camera and world
// canvases; among overlays the higher sorting order is in front.
class GraphicRaycaster : public BaseRaycaster {
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster&) = default;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  // The same for a bare screen point.
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
  const Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

  // Skip graphics seen from behind.
  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

  Canvas* canvas() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
