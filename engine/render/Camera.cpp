/*
 * Keeps enabled cameras registered in the RenderWorld and converts points between world, viewport
 * and screen space. OnEnable and OnDisable maintain the list that the static lookups read. The
 * conversions all pass through viewport space: the screen steps use pixelRect, and the world steps
 * use the transform, the aspect and the projection settings. Drawing itself is handed to the
 * RenderSystem.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Camera* Camera::main() {
  auto* world = RenderWorld::Find();
  if (!world) return nullptr;
  // Goes by the order of the world's list, not by depth.
  for (Camera* c : world->cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> list;
  GetAllCameras(list);
  return list;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
  out.clear();
  auto* world = RenderWorld::Find();
  if (!world) return;
  out = world->cameras;
  // Insertion sort: stable, in place, and the list is short.
  for (std::size_t i = 1; i < out.size(); ++i) {
    Camera* c = out[i];
    std::size_t j = i;
    // The strict comparison keeps ties in order: for depths 1, 0, 1 only the middle camera moves,
    // to the front.
    for (; j > 0 && out[j - 1]->depth_ > c->depth_; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

int Camera::allCamerasCount() {
  auto* world = RenderWorld::Find();
  return world ? static_cast<int>(world->cameras.size()) : 0;
}

Camera* Camera::current() {
  Engine* e = Engine::currentOrNull();
  auto* system = e ? e->FindModule<RenderSystem>() : nullptr;
  return system ? system->currentCamera() : nullptr;
}

void Camera::OnEnable() { RenderWorld::Add(RenderWorld::Get().cameras, this); }

void Camera::OnDisable() {
  // Uses Find, so with no world there is simply nothing to remove.
  if (auto* w = RenderWorld::Find()) RenderWorld::Remove(w->cameras, this);
}

Vector2Int Camera::targetSize() const {
  if (target_) return {target_->width(), target_->height()};
  return {Screen::width(), Screen::height()};
}

// Derived on each call, so it follows a resized target: the right half, (0.5, 0, 0.5, 1), of a
// 1920 by 1080 target is (960, 0, 960, 1080).
Rect Camera::pixelRect() const {
  Vector2Int t = targetSize();
  return Rect(rect_.x * t.x, rect_.y * t.y, rect_.width * t.x, rect_.height * t.y);
}

void Camera::SetPixelRect(Rect pixels) {
  Vector2Int t = targetSize();
  // A target without area would mean dividing by zero, so the old rect is kept.
  if (t.x <= 0 || t.y <= 0) return;
  rect_ = Rect(pixels.x / t.x, pixels.y / t.y, pixels.width / t.x, pixels.height / t.y);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// A stored value of 0 or less means it is not set. The 960 by 1080 half above then gives about
// 0.89; a rect without height gives 1.
float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

std::vector<Camera*> Camera::cameraStack() const {
  std::vector<Camera*> out;
  for (auto& c : stack_) {
    if (c) out.push_back(c.get());
  }
  return out;
}

bool Camera::AddOverlayCamera(Camera* camera) {
  if (!IsAlive(camera) || camera == this) return false;
  // References to destroyed cameras are swept out whenever the stack is edited.
  std::erase_if(stack_, [](const Ref<Camera>& c) { return !c; });
  for (auto& c : stack_) {
    if (c.get() == camera) return false;
  }
  stack_.emplace_back(camera);
  return true;
}

void Camera::RemoveOverlayCamera(Camera* camera) {
  std::erase_if(stack_, [camera](const Ref<Camera>& c) { return !c || c.get() == camera; });
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Matrix4x4 pose = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
  // The pose uses unit scale, so a scaled transform doesn't distort the view. The flip turns
  // forward +z into -z: a point 5 units ahead ends at z = -5.
  return Matrix4x4::Scale({1, 1, -1}) * pose.inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic_) {
    // With size 5 and aspect 2 the volume spans -10 to 10 across and -5 to 5 up.
    return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_, near_,
                            far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 p = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  float a = aspect();
  float nx, ny;
  if (orthographic_) {
    nx = p.x / (orthographicSize_ * a);
    ny = p.y / orthographicSize_;
  } else {
    // With a 90 degree view tanHalf is 1, so a point 10 ahead and 5 up gives ny = 0.5, a viewport
    // y of 0.75. Behind the camera x and y come out mirrored, so check that the returned z is
    // positive.
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Avoids a division by zero for a point in the camera's own plane.
    float d = p.z != 0.0f ? p.z : 1e-7f;
    nx = p.x / (d * tanHalf * a);
    ny = p.y / (d * tanHalf);
  }
  return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, p.z};
}

// Inverse of WorldToViewportPoint, with viewport.z as the distance ahead. In perspective a z of 0
// gives the camera's position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f, d = viewport.z;
  float a = aspect();
  Vector3 local;
  if (orthographic_) {
    local = {nx * orthographicSize_ * a, ny * orthographicSize_, d};
  } else {
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    local = {nx * d * tanHalf * a, ny * d * tanHalf, d};
  }
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  // An empty rect divides by 1 instead of 0.
  float w = r.width != 0.0f ? r.width : 1.0f, h = r.height != 0.0f ? r.height : 1.0f;
  return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  // Orthographic rays run parallel; perspective ones fan out from the camera's position, so there
  // the near distance must not be 0.
  Vector3 direction = orthographic_ ? transform()->forward() : origin - transform()->position();
  return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() { RenderSystem::Get().RenderCamera(*this); }

}  // namespace engine
