/*
 * Assembles care-room scenes in code from primitive meshes, plain colours and interface controls.
 * Shape is the base for the coins and for most of the baby's parts, while Dialog and Control are
 * combined into the coin rooms' dialogs. Baby and CoinRoomDialogSet also store what they build in
 * the CareRoomBody or DialogSet passed in, so those objects can drive the parts later. Parts that
 * should appear on demand, such as dialogs, ribbon, earrings and smell, are built hidden.
 */
#include "game/baby_home/care_rooms/care_room_scene_kit.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/care_room_body.h"
#include "game/shared/button_dispatcher.h"
#include "game/shared/dialog_set.h"
#include "engine/ui/image.h"

namespace game::room_kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

const Color SKIN = Color::Rgb(255, 214, 186);

// Makes a new material on each call, so recolouring one shape's material leaves the others alone.
std::shared_ptr<engine::Material> Paint(const Color& color) {
  auto material = std::make_shared<engine::Material>();
  material->color = color;
  return material;
}
const Color DIALOG_COLOR = Color::Rgb(255, 244, 214);

// The face's blend shapes: 1 and 2 lower the upper front of its left and right side (a
// blink), 8 flattens the front (the Asian eye style); the others move nothing.
std::shared_ptr<Mesh> FaceMesh() {
  using Face = BlendShapeManagerKidsRoom;
  // Works on a copy, so the blend shapes are added to the face alone and not to the mesh that
  // Mesh::Sphere() returned.
  auto mesh = std::make_shared<Mesh>(*Mesh::Sphere());
  // Yields one delta per vertex in vertex order, which is how a blend shape is matched to its
  // mesh.
  auto shape = [&mesh](auto offset) {
    std::vector<Vector3> deltas;
    for (const Vector3& p : mesh->vertices) deltas.push_back(offset(p));
    return deltas;
  };
  auto lid = [](float side) {
    return [side](const Vector3& p) {
      // Multiplying x by side lets one test serve both lids. For side 1 a point at (0.2, 0.3,
      // -0.35) passes all three tests and drops to y 0.22; for side -1 its product is -0.2 and it
      // stays. Points within 0.05 of the middle move with neither lid.
      return p.z < -0.3f && p.y > 0.05f && p.x * side > 0.05f ? Vector3{0, -0.08f, 0} : Vector3{0, 0, 0};
    };
  };
  // A shape's index is its place in the order of adding, so the shapes that move nothing are added
  // too: they keep the blinks at 1 and 2 and the flat eyes at 8.
  for (int i = 0; i <= Face::SHAPE_INDEX_FLAT_EYES; ++i) {
    std::vector<Vector3> deltas;
    if (i == Face::SHAPE_BLINK_LEFT)
      deltas = shape(lid(-1));
    else if (i == Face::SHAPE_BLINK_RIGHT)
      deltas = shape(lid(1));
    else if (i == Face::SHAPE_INDEX_FLAT_EYES)
      deltas = shape([](const Vector3& p) { return p.z < -0.3f ? Vector3{0, 0, 0.05f} : Vector3{0, 0, 0}; });
    else
      deltas.assign(mesh->vertices.size(), Vector3{0, 0, 0});
    mesh->AddBlendShape("Shape_" + std::to_string(i), std::move(deltas));
  }
  return mesh;
}

}  // namespace

// Position and scale are local to the parent, so a part of a scaled parent shrinks with it. The
// renderer is returned because callers reach the transform or the object through it.
engine::MeshRenderer* Shape(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh, const Color& color,
                            Vector3 position, Vector3 scale) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition = position;
  object->transform()->localScale = scale;
  object->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(Paint(color));
  return renderer;
}

GameObject* CoinShape(const std::string& name, GameObject* parent) {
  GameObject* coin = GameObject::Create(name, parent);
  // The cylinder is tipped on a child object, which leaves the coin's own rotation free for
  // turning about the vertical.
  Shape("Coin_Face", coin, Mesh::Cylinder(), Color::Rgb(250, 200, 40), {0, 0, 0}, {0.6f, 0.05f, 0.6f})
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  return coin;
}

GameObject* FloorCoin(GameObject* coins, Vector3 at) {
  GameObject* coin = CoinShape("Coin", coins);
  // Lifts the coin's centre 0.55 above the floor point. With the 0.45 trigger radius and unscaled
  // parents, the pickup zone spans heights 0.1 to 1.0.
  coin->transform()->localPosition = at + Vector3{0, 0.55f, 0};
  auto* trigger = coin->AddComponent<engine::SphereCollider>();
  trigger->isTrigger = true;
  trigger->radius = 0.45f;
  return coin;
}

void CameraAndLight(Vector3 position, Vector3 target, const Color& background) {
  GameObject* camera = GameObject::Create("Room_Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition(position);
  camera->transform()->LookAt(target);
  auto* view = camera->AddComponent<engine::Camera>();
  view->clearFlags = engine::CameraClearFlags::SolidColor;
  view->backgroundColor = background;
  GameObject* sun = GameObject::Create("Room_Light");
  // A directional light shines the same everywhere, so only its rotation is set and its position
  // is left alone.
  sun->transform()->SetRotation(engine::Quat::Euler(50, -30, 0));
  sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
}

engine::AudioSource* Sound(const std::string& name, GameObject* parent, const std::string& clip, bool loop) {
  auto* source = GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->clip = engine::AudioClip::Load(clip);
  source->loop = loop;
  return source;
}

GameObject* Control(const std::string& name, GameObject* parent, const std::string& label, const std::string& picture,
                    const Color& color, const ui::Place& place, ButtonDispatcher& dispatcher, const char* animator) {
  engine::Button* button = ui::CreateControl(name, parent, label, color, place, picture);
  // Needs the Animator that ui::CreateControl puts on the button; setting the controller here lets
  // a caller choose another one than the default.
  button->GetComponent<engine::Animator>()->runtimeAnimatorController = engine::AnimatorController::Load(animator);
  dispatcher.Listen(*button);
  return button->gameObject();
}

GameObject* Dialog(const std::string& name, GameObject* parent, const std::string& text) {
  GameObject* dialog = ui::CreateCard(name, parent, DIALOG_COLOR, {ui::CENTER, {0, 0}, {600, 460}})->gameObject();
  ui::Animate(dialog, ui::DIALOG_ANIMATOR);
  engine::Text* label = ui::CreateLabel("Text", dialog, text, 34, {ui::TOP, {0, -130}, {540, 200}});
  label->color = Color::Rgb(70, 45, 100);
  label->fontStyle = engine::FontStyle::Bold;
  // Controls that a caller adds to the dialog afterwards stay hidden with it until it is
  // activated.
  dialog->SetActive(false);
  return dialog;
}

engine::SkinnedMeshRenderer* Baby(GameObject* parent, CareRoomBody& body) {
  GameObject* baby = GameObject::Create("Baby", parent);

  GameObject* torso = GameObject::Create("Baby_Body", baby);
  torso->transform()->localPosition = {0, 0.45f, 0};
  torso->transform()->localScale = {0.5f, 0.3f, 0.4f};
  auto* bodyRenderer = torso->AddComponent<engine::SkinnedMeshRenderer>();
  bodyRenderer->sharedMesh = Mesh::Capsule();
  // The order follows CareRoomBody's slots: 0 the clothes, 1 the body. ApplyBodyMaterials later
  // replaces both.
  bodyRenderer->SetMaterials({Paint(Color::White()), Paint(SKIN)});
  body.bodyMeshRenderer = bodyRenderer;

  // Mirrors the limbs by sign: side -1 puts the left arm at x -0.3 turned 25 degrees, side 1 the
  // right arm at 0.3 turned -25.
  for (float side : {-1.0f, 1.0f}) {
    Shape(side < 0 ? "Arm_Left" : "Arm_Right", baby, Mesh::Capsule(), SKIN, {0.3f * side, 0.5f, 0},
          {0.13f, 0.18f, 0.13f})
        ->transform()
        ->SetLocalEulerAngles({0, 0, -25 * side});
    Shape(side < 0 ? "Leg_Left" : "Leg_Right", baby, Mesh::Sphere(), SKIN, {0.14f * side, 0.12f, -0.05f},
          {0.17f, 0.17f, 0.22f});
  }

  GameObject* head = GameObject::Create("Baby_Head", baby);
  head->transform()->localPosition = {0, 1.0f, 0};
  head->transform()->localScale = {0.55f, 0.55f, 0.55f};
  // Blend shapes need a skinned renderer. The eyes and mouth are separate plain meshes, so they
  // stay still when the lids move.
  auto* face = head->AddComponent<engine::SkinnedMeshRenderer>();
  face->sharedMesh = FaceMesh();
  face->SetSharedMaterial(Paint(SKIN));

  // The face looks along -Z, toward the rooms' cameras.
  const Color green = Color::Rgb(70, 150, 70);
  // Offsets under the head are scaled by its 0.55: x 0.17 ends up 0.0935 from the head's centre,
  // and z -0.45 ends up 0.2475 in front of it.
  body.eyeRightMeshRenderer =
      Shape("Eye_Right", head, Mesh::Sphere(), green, {0.17f, 0.08f, -0.45f}, {0.16f, 0.16f, 0.1f});
  body.eyeLeftMeshRenderer =
      Shape("Eye_Left", head, Mesh::Sphere(), green, {-0.17f, 0.08f, -0.45f}, {0.16f, 0.16f, 0.1f});
  Shape("Mouth", head, Mesh::Sphere(), Color::Rgb(220, 90, 100), {0, -0.2f, -0.46f}, {0.16f, 0.06f, 0.06f});
  body.hairMeshRenderer =
      Shape("Hair", head, Mesh::Sphere(), Color::Rgb(236, 196, 92), {0, 0.3f, 0.05f}, {0.95f, 0.5f, 0.95f});

  // Hats and sunglasses are named like their shop items.
  GameObject* hats = GameObject::Create("Hats", head);
  // Both hats start visible, as do the sunglasses below, until ApplyLook hides all but the worn
  // one. It compares object names, so renaming one here breaks the match.
  Shape("Hat_Cap", hats, Mesh::Cylinder(), Color::Rgb(50, 110, 220), {0, 0.5f, 0}, {0.8f, 0.12f, 0.8f});
  Shape("Hat_Crown", hats, Mesh::Cylinder(), Color::Rgb(250, 200, 40), {0, 0.55f, 0}, {0.6f, 0.15f, 0.6f});
  body.hats = hats;
  GameObject* shades = GameObject::Create("Shades", head);
  Shape("Shades_Black", shades, Mesh::Cube(), Color::Rgb(20, 20, 20), {0, 0.08f, -0.5f}, {0.6f, 0.14f, 0.05f});
  Shape("Shades_Pink", shades, Mesh::Cube(), Color::Rgb(240, 110, 170), {0, 0.08f, -0.5f}, {0.6f, 0.14f, 0.05f});
  body.shades = shades;

  GameObject* ribbon =
      Shape("Ribbon", head, Mesh::Cube(), Color::Rgb(240, 80, 140), {0.25f, 0.45f, 0}, {0.3f, 0.15f, 0.1f})
          ->gameObject();
  // This hidden state remains when the look's plan leaves the ribbon unset.
  ribbon->SetActive(false);
  body.hatRibbon = ribbon;
  GameObject* earrings = GameObject::Create("Earrings", head);
  const Color gold = Color::Rgb(250, 210, 60);
  Shape("Earring_Right", earrings, Mesh::Sphere(), gold, {0.5f, -0.1f, 0}, {0.07f, 0.07f, 0.07f});
  Shape("Earring_Left", earrings, Mesh::Sphere(), gold, {-0.5f, -0.1f, 0}, {0.07f, 0.07f, 0.07f});
  earrings->SetActive(false);
  body.earringsDefault = earrings;

  body.diaperObj =
      Shape("Diaper", baby, Mesh::Cylinder(), Color::White(), {0, 0.25f, 0}, {0.55f, 0.12f, 0.45f})->gameObject();

  GameObject* smell = GameObject::Create("Diaper_Smell", baby);
  smell->transform()->localPosition = {0, 0.3f, 0};
  // Tips the emitter's forward axis upward so the puffs rise. At 6 a second living 1.5 seconds,
  // about 9 are alive at once, each travelling about 0.6 at speed 0.4.
  smell->transform()->SetLocalEulerAngles({-90, 0, 0});
  auto* puffs = smell->AddComponent<engine::ParticleSystem>();
  puffs->main.startColor = Color::Rgb(140, 200, 60, 180);
  puffs->main.startSpeed = 0.4f;
  puffs->main.startSize = 0.12f;
  puffs->main.startLifetime = 1.5f;
  puffs->emission.rateOverTime = 6;
  puffs->shape.radius = 0.2f;
  // Starting hidden makes StopDiaperSmell return early for a look without smell; StartDiaperSmell
  // activates the object before playing.
  smell->SetActive(false);
  body.diaperSmellObj = smell;
  body.diaperSmellParticles = puffs;
  return face;
}

// Only the background is stored in `forms`; the dialogs are returned for the caller to register.
// Both dismiss buttons bear the name `close`, so the name alone does not tell which dialog was
// dismissed.
CoinRoomDialogs CoinRoomDialogSet(GameObject* canvas, DialogSet& forms, ButtonDispatcher& dispatcher,
                                  const char* goHomeOk, const char* close) {
  engine::Image* background = ui::CreateBackdrop("Panel_Form_Background", canvas, Color::Rgb(0, 0, 0, 150));
  background->gameObject()->SetActive(false);
  forms.formBackground = background;
  GameObject* goHome = Dialog("Form_Go_Home", canvas, "Go back home?\nYour coins go to your purse.");
  Control(goHomeOk, goHome, "Go home", "🏠", Color::Rgb(140, 215, 140), {ui::CENTER, {-130, -120}, {220, 90}},
          dispatcher);
  Control(close, goHome, "Stay", "🧸", Color::Rgb(255, 170, 170), {ui::CENTER, {130, -120}, {220, 90}}, dispatcher);
  GameObject* allCoins = Dialog("Form_Collect_All_Coins", canvas, "You collected all the coins!");
  Control(close, allCoins, "OK", "👍", Color::Rgb(140, 215, 140), {ui::CENTER, {0, -120}, {220, 90}}, dispatcher);
  return {goHome, allCoins};
}

}  // namespace game::room_kit
