#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// A base camera draws its own view; an overlay camera draws only as part of a base camera's
// stack, on top of it, into the same target.
enum class CameraRenderType { Base, Overlay };

// A view into the scene: looks along its transform's forward (+z). Screen points are in pixels
// of its target with the origin at the bottom-left; viewport points are 0..1 over the camera's
// rect; the z of both is the distance in world units in front of the camera.
class Camera : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  // The first enabled camera on an active object tagged "MainCamera", or none.
  static Camera* main();
  // Enabled cameras on active objects, by depth (ties in the order they were enabled).
  static std::vector<Camera*> allCameras();
  // The same into `out` (its storage reused).
  static void GetAllCameras(std::vector<Camera*>& out);
  static int allCamerasCount();
  // The camera being drawn while a backend draws, else none.
  static Camera* current();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Vertical, in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  // Width over height: of the pixel rect unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }

  // Normalised viewport rect within the target.
  Rect rect() const { return rect_; }
  void SetRect(Rect rect) { rect_ = rect; }
  Rect pixelRect() const;
  void SetPixelRect(Rect pixels);
  int pixelWidth() const;
  int pixelHeight() const;
  // The target's size in pixels (its render texture, else the screen).
  Vector2Int targetSize() const;

  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  // Layers drawn (bit n for layer n).
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  CameraRenderType renderType() const { return renderType_; }
  void SetRenderType(CameraRenderType type) { renderType_ = type; }
  // Live cameras of the overlay stack, in drawing order.
  std::vector<Camera*> cameraStack() const;
  // Appends unless the stack holds it already (or it is this camera); true when added.
  bool AddOverlayCamera(Camera* camera);
  void RemoveOverlayCamera(Camera* camera);
  void ClearOverlayCameras() { stack_.clear(); }

  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

  // View (right-handed, looking down -z, as GL expects) and GL projection matrices.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Draws this camera now into its target texture (or the screen) through the active backend.
  void Render();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float aspect_ = 0.0f;
  Rect rect_{0, 0, 1, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
  int cullingMask_ = -1;
  float depth_ = 0.0f;
  CameraRenderType renderType_ = CameraRenderType::Base;
  std::vector<Ref<Camera>> stack_;
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
