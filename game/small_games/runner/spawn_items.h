#pragma once
// What the field generator places: numbered blocks, thin wall bars and food items. Each
// goes back to its pool once it falls below the generator's window.
#include "engine/core/handle.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/renderer.h"
#include "game/small_games/runner/pool.h"
#include "engine/render/text_mesh.h"

namespace game::runner {

class SpawnItem : public PoolInstance {
 public:
  // From the item's position to its top.
  virtual float Extent() const { return 0; }
  float Top() const;

  void FixedUpdate() override;
};

class Block : public SpawnItem, public engine::ICollisionListener {
 public:
  engine::WeakRef<engine::BoxCollider> boxCollider;
  // The block's coloured face.
  engine::WeakRef<engine::Renderer> colorImage;
  engine::WeakRef<engine::TextMesh> valueTextComponent;

  int Value() const { return value; }
  void SetValue(int newValue);
  float Extent() const override;

  // Hit by the chain's head: one less; gone at 0.
  void Hit();
  void OnValueChange();
  // The hit protocol, on first contact and on every step of a lasting one.
  void UpdateCollision(const engine::Collision& collision);

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override { UpdateCollision(collision); }
  void OnCollisionStay(const engine::Collision& collision) override { UpdateCollision(collision); }

 private:
  int value = 0;
};

class Bar : public SpawnItem {
 public:
  engine::WeakRef<engine::BoxCollider> boxCollider;
  // The bar's visible shape, scaled to its size.
  engine::WeakRef<engine::Transform> imageRectTransform;

  float Height() const { return height; }
  void SetHeight(float value);
  float Width() const { return width; }
  void SetWidth(float value);
  float Extent() const override { return height / 2; }
  void OnSizeChange();

 private:
  float height = 2.1f;
  float width = 0.16f;
};

class BallItem : public SpawnItem, public engine::ITriggerListener {
 public:
  // Marks the item's top.
  engine::WeakRef<engine::Transform> top;
  engine::WeakRef<engine::TextMesh> valueTextComponent;

  int Value() const { return value; }
  void SetValue(int newValue);
  float Extent() const override;
  void OnValueChange();
  // Picked up: the pick-up sound, and back to the pool.
  void Hit();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int value = 0;
};

}  // namespace game::runner
