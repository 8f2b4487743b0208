#pragma once
// A view of the world: perspective or orthographic, looking along its transform's
// forward (+Z) with +Y up (left-handed camera space). Screen points are pixels with the
// origin at the bottom left; viewport points run 0-1 over the camera's rect.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/render/ray.h"
#include "engine/render/render_listing.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  // The first enabled camera on an active object tagged "MainCamera", else the first
  // enabled one (creation order); nullptr when there is none.
  static Camera* main();

  bool orthographic = false;
  // Vertical, degrees.
  float fieldOfView = 60;
  // Half the vertical view size, world units.
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::Rgb(49, 77, 121, 5);
  // Cameras draw lowest depth first.
  float depth = 0;
  // The part of the screen drawn into, as shares of it (0-1).
  Rect rect{0, 0, 1, 1};
  // Bit n set: objects on layer n are drawn.
  int cullingMask = -1;

  // Raised for each camera that draws, before it culls and before it draws, every
  // frame just ahead of rendering (set and restore a culling projection here).
  Event<Camera&>& onPreCull() { return *frame_->preCull; }
  Event<Camera&>& onPreRender() { return *frame_->preRender; }

  // The drawn part of the screen in pixels.
  Rect pixelRect() const;
  // Width over height of pixelRect.
  float aspect() const;

  // Clip-space projection (OpenGL depth range -1..1); a matrix set with
  // SetProjectionMatrix holds until ResetProjectionMatrix.
  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m) { projection_override_ = m; }
  void ResetProjectionMatrix() { projection_override_.reset(); }
  // World to camera space: the inverse of the transform's position and rotation.
  Matrix4x4 worldToCameraMatrix() const;
  // What this camera culled with last frame (projection x view after onPreCull).
  const Matrix4x4& cullingMatrix() const { return frame_->cullingMatrix; }

  // From a screen point through the scene: it starts on the near plane.
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  Ray ViewportPointToRay(Vector2 viewportPoint) const;
  // x, y in pixels; z the distance in front of the camera, in world units.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // x, y in 0-1 over the camera's rect; z as for WorldToScreenPoint.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // The world point at the screen point (x, y) and distance z in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

 private:
  friend class RenderWorld;
  // The near- and far-plane world points under a viewport point.
  void NearFar(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const;
  // The camera's part in each frame's drawing. A copy has events of its own: the
  // handlers were added for the original.
  struct Frame {
    // Shared so that a raise outlives a handler that destroys the camera.
    std::shared_ptr<Event<Camera&>> preCull = std::make_shared<Event<Camera&>>();
    std::shared_ptr<Event<Camera&>> preRender = std::make_shared<Event<Camera&>>();
    Matrix4x4 cullingMatrix{1.0f};
  };
  std::optional<Matrix4x4> projection_override_;
  ResetOnCopy<Frame> frame_;
  RenderListing<Camera> listing_{this};
};

}  // namespace engine
