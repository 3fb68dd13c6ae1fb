/*
 * Finds which graphics of a canvas lie under a screen point, and gives the order values by which
 * overlay canvases rank against each other. A raycast walks the element list of the canvas's
 * sorting root, takes the elements whose recorded raycaster is this one, and appends a result for
 * each that passes the tests. Awake records this object in the RectTransform's raycaster_ field
 * and OnDestroy takes it out, while enabling and disabling report a structure change to UiModule.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiModule.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  Canvas* c = rt ? rt->canvasComponent() : nullptr;
  return (c && c->alive()) ? c : nullptr;
}

const Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->drawsAsOverlay()) return c->sortingOrder();
  return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->drawsAsOverlay()) return c->rootCanvas()->renderOrder();
  return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Raycast(eventData.position, results);
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  Canvas* root = c->sortingRoot();
  if (!root) return;
  const Camera* camera = eventCamera();
  int sortingOrder = c->sortingOrder();
  const auto& elements = root->elements();
  // The list may already hold earlier hits, so index counts from here: with 3 results present the
  // first new one still gets index 0.
  std::size_t first = results.size();
  // One ray for every element, met in each element's own space through its kept inverse.
  Vector3 origin, direction;
  RectTransformUtility::ScreenPointToRay(camera, screenPoint, origin, direction);
  // Later elements draw in front, so the backward walk meets the front one first.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (it->raycaster != this) continue;
    Graphic* g = it->graphic;
    if (!g->raycastTarget()) continue;
    const RectTransform* rt = g->rectTransform();
    const Matrix4x4& toLocal = rt->worldToLocalMatrix();
    Vector3 o = toLocal.MultiplyPoint3x4(origin);
    Vector3 d = toLocal.MultiplyVector(direction);
    // A ray almost parallel to the graphic's plane has no usable meeting point, and the division
    // below would blow up.
    if (std::fabs(d.z) < 1e-8f) continue;
    // The graphic lies in its local plane z = 0: o.z = -10 and d.z = 2 meet it at t = 5. The same
    // t serves in world space because the local direction is not normalised.
    float t = -o.z / d.z;
    if (t < 0.0f) continue;
    if (!rt->rect().Contains({o.x + d.x * t, o.y + d.y * t})) continue;
    Vector3 world = origin + direction * t;
    if (ignoreReversedGraphics_) {
      Vector3 facing = camera ? camera->transform()->forward() : Vector3::forward();
      if (Vector3::Dot(rt->rotation() * Vector3::forward(), facing) <= 0.0f) continue;
    }
    if (!g->Raycast(screenPoint, camera)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.module = this;
    r.distance = camera ? Vector3::Distance(camera->transform()->position(), world) : 0.0f;
    r.index = static_cast<int>(results.size() - first);
    r.depth = static_cast<int>(it - elements.rbegin());
    // Turns the distance from the front into the place in drawing order: of 10 elements the front
    // one has distance 0 and depth 9.
    r.depth = static_cast<int>(elements.size()) - 1 - r.depth;
    r.sortingOrder = sortingOrder;
    r.screenPosition = screenPoint;
    r.worldPosition = world;
    results.push_back(r);
  }
}

void GraphicRaycaster::Awake() {
  BaseRaycaster::Awake();
  if (RectTransform* rt = rectTransform()) rt->raycaster_ = this;
}

void GraphicRaycaster::OnDestroy() {
  // Another raycaster may hold the field by now, and its entry must stay.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->raycaster_ == this) rt->raycaster_ = nullptr;
  BaseRaycaster::OnDestroy();
}

void GraphicRaycaster::OnEnable() {
  BaseRaycaster::OnEnable();
  UiModule::NotifyStructureChanged();
}

void GraphicRaycaster::OnDisable() {
  BaseRaycaster::OnDisable();
  UiModule::NotifyStructureChanged();
}

}  // namespace engine
