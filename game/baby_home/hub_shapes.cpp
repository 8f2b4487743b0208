/*
 * Builds visible primitives for a scene from a mesh, a material and a local transform. Paint makes
 * a new "Standard" material on each call, so a colour change reaches just the shapes handed that
 * same pointer. Shape takes such a material, attaches the mesh and material, and then places the
 * object relative to its parent, with the turn given as Euler angles.
 */
#include "game/baby_home/hub_shapes.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace game::hub {

std::shared_ptr<engine::Material> Paint(const std::string& name, const engine::Color& color) {
  auto material = std::make_shared<engine::Material>("Standard", name);
  material->color = color;
  return material;
}

engine::GameObject* Shape(const char* name, engine::GameObject* parent, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, engine::Vector3 position, engine::Vector3 scale,
                          engine::Vector3 euler) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  object->transform()->localPosition = position;
  object->transform()->localScale = scale;
  object->transform()->localRotation = engine::Quat::Euler(euler);
  return object;
}

}  // namespace game::hub
