// The hub's baby on "Baby_FBX": a figure of primitives under "Pose" (what the body clips
// move), the head bone with the face and its blend shapes, the hands, the milk bottle and
// the rattle with their shadows, the blanket, the sleep letters and the tears.
//
// The props' rest and drag poses are in the space of "Baby_FBX", which is small enough to
// keep them beside the baby; the figure inside is at half size ("Figure"), and so are the
// hands' and the head's poses for the props. The head bone's axes are those its look and drinking poses are written for: x points
// down (turning about it turns the face), y out of the face, z to the baby's left.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/font.h"
#include "game/baby_home/audio_character.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/hub_shapes.h"
#include "game/baby_home/main.h"
#include "game/baby_home/sleep_letters.h"
#include "game/baby_home/smart_shadow.h"
#include "engine/ui/button.h"
#include "game/baby_home/events_manager.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

constexpr const char* BABY_ANIMATOR = "animators/baby";
constexpr const char* BOTTLE_ANIMATOR = "animators/milk_bottle";
constexpr float BABY_SCALE = 0.4f;
constexpr float FIGURE_SCALE = 0.5f / BABY_SCALE;
// How much of an eyelid or the lip shows when open.
constexpr float ROLLED_UP = 0.08f;

const Color SKIN = Color::Rgb(255, 213, 181);

using hub::Paint;
using hub::Shape;

GameObject* Node(const char* name, GameObject* parent, Vector3 position, Vector3 euler = {0, 0, 0}) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition = position;
  object->transform()->localRotation = engine::Quat::Euler(euler);
  return object;
}

// A shell around an ellipsoid (centre, diameters) that a blend shape unrolls from a thin
// band along its top down over the whole of it: an eyelid, or the lip that closes the mouth.
struct Shell {
  Vector3 centre;
  Vector3 size;
};

// The face's blend shapes: 1 and 2 close the left and right lids, 6 closes the mouth, 8
// lowers both lids a little (the flatter eye style); the others move nothing.
std::shared_ptr<Mesh> FaceMesh(const Shell& lidLeft, const Shell& lidRight, const Shell& lip) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Face";
  const auto sphere = Mesh::Sphere();
  const Shell shells[] = {lidLeft, lidRight, lip};
  std::vector<std::vector<Vector3>> unroll(3);
  for (int s = 0; s < 3; ++s) {
    const int first = mesh->vertexCount();
    for (const Vector3& v : sphere->vertices) {
      const Vector3 full = shells[s].centre + v * shells[s].size;
      const float top = shells[s].centre.y + shells[s].size.y / 2;
      Vector3 rolled = full;
      rolled.y = top + (full.y - top) * ROLLED_UP;
      mesh->vertices.push_back(rolled);
      for (int k = 0; k < 3; ++k) unroll[k].push_back(k == s ? full - rolled : Vector3{0, 0, 0});
    }
    for (int t : sphere->triangles) mesh->triangles.push_back(first + t);
  }
  mesh->RecalculateNormals();
  const std::vector<Vector3> none(mesh->vertices.size(), Vector3{0, 0, 0});
  std::vector<Vector3> flat(mesh->vertices.size());
  for (std::size_t i = 0; i < flat.size(); ++i) flat[i] = (unroll[0][i] + unroll[1][i]) * 0.3f;
  for (int i = 0; i <= BlendManager::SHAPE_INDEX_FLAT_EYES; ++i) {
    const std::vector<Vector3>* deltas = &none;
    if (i == BlendManager::SHAPE_BLINK_LEFT) deltas = &unroll[0];
    if (i == BlendManager::SHAPE_BLINK_RIGHT) deltas = &unroll[1];
    if (i == BlendManager::SHAPE_MOUTH_CLOSED) deltas = &unroll[2];
    if (i == BlendManager::SHAPE_INDEX_FLAT_EYES) deltas = &flat;
    mesh->AddBlendShape("Shape_" + std::to_string(i), *deltas);
  }
  return mesh;
}

// A blanket folded to a third of its width; blend shape 0 spreads it.
std::shared_ptr<Mesh> BlanketMesh() {
  auto mesh = std::make_shared<Mesh>(*Mesh::Plane());
  mesh->name = "Blanket";
  std::vector<Vector3> spread;
  for (Vector3& v : mesh->vertices) {
    const float folded = v.x / 3;
    spread.push_back({v.x - folded, 0, 0});
    v.x = folded;
  }
  mesh->AddBlendShape("Spread", std::move(spread));
  return mesh;
}

engine::ParticleSystem* Emitter(const char* name, GameObject* parent, Vector3 position, const char* picture,
                                float size) {
  GameObject* object = Node(name, parent, position, {-90, 0, 0});
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.startSize = size;
  particles->main.startLifetime = 1.6f;
  particles->main.startSpeed = 0.25f;
  particles->emission.rateOverTime = 1.5f;
  particles->shape.angle = 15;
  particles->shape.radius = 0.05f;
  auto material = Paint(std::string(name) + "_Material", Color::White());
  material->mainTexture = engine::Fonts::Current().PictureTexture(picture);
  particles->renderer.material = material;
  return particles;
}

// The head bone with the head, eyes, hair, mouth, face and tears in "Head_Space", which
// undoes the bone's axes so they are placed as the rest of the figure.
void BuildHead(CharacterController& baby, BlendManager& face, GameObject* pose) {
  // The bone's rest rotation: x down, y toward the camera, z to the baby's left (+x).
  const engine::Quaternion bone = glm::quat_cast(glm::mat3(Vector3{0, -1, 0}, Vector3{0, 0, -1}, Vector3{1, 0, 0}));
  GameObject* neck = Node("Neck", pose, {0, 0.674f, 0.034f});
  neck->transform()->localRotation = bone;
  GameObject* headBone = Node("Head_Bone", neck, {0, 0, 0});
  baby.headTransform = headBone->transform();
  GameObject* space = Node("Head_Space", headBone, {0, 0, 0});
  space->transform()->localRotation = glm::inverse(bone);

  auto sphere = Mesh::Sphere();
  Shape("Head", space, sphere, Paint("Baby_Skin", SKIN), {0, 0.226f, -0.034f}, {0.68f, 0.68f, 0.64f});
  Shape("Hair", space, sphere, Paint("tbabHair_default", Color::Rgb(235, 200, 120)), {0, 0.43f, -0.008f},
        {0.585f, 0.286f, 0.55f});
  Shape("Mouth", space, sphere, Paint("Baby_Mouth", Color::Rgb(220, 110, 120)), {0, 0.09f, -0.322f},
        {0.109f, 0.041f, 0.038f});
  auto eyes = Paint("tbabEyes_default", Color::Rgb(70, 120, 70));
  auto pupil = Paint("Baby_Pupil", Color::Rgb(30, 30, 40));
  const Vector3 eyeSize{0.1f, 0.115f, 0.07f};
  Shell lids[2];
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.116f : 0.116f;
    const Vector3 at{x, 0.274f, -0.35f};
    // The eye turns to look at its target with its +z; the pupil sits on that side.
    GameObject* eye = Node(side == 0 ? "Eye_Left_Bone" : "Eye_Right_Bone", space, at);
    Shape(side == 0 ? "Eye_Left" : "Eye_Right", eye, sphere, eyes, {0, 0, 0}, eyeSize);
    Shape(side == 0 ? "Pupil_Left" : "Pupil_Right", eye, sphere, pupil, {0, 0, 0.026f}, {0.05f, 0.056f, 0.024f});
    (side == 0 ? face.transformLeftEye : face.transformRightEye) = eye->transform();
    lids[side] = {at, eyeSize * 1.18f};
  }
  GameObject* faceObject = Node("Face", space, {0, 0, 0});
  auto* faceMesh = faceObject->AddComponent<engine::SkinnedMeshRenderer>();
  faceMesh->sharedMesh = FaceMesh(lids[0], lids[1], {{0, 0.09f, -0.322f}, {0.13f, 0.05f, 0.048f}});
  faceMesh->SetSharedMaterial(Paint("Baby_Face", SKIN));
  face.skinnedMeshRend = faceMesh;

  // The eye targets' extremes are written in a frame whose x runs from the face backward,
  // y down and z to the baby's left: this one, centred on the eyes.
  const engine::Quaternion look = glm::quat_cast(glm::mat3(Vector3{0, 0, 1}, Vector3{0, -1, 0}, Vector3{1, 0, 0}));
  GameObject* targets = Node("Eyes_Target_Frame", space, {-0.023f, 1.64f, -0.2f});
  targets->transform()->localRotation = look;
  GameObject* target = Node("Eyes_Target", targets, {-0.535f, 1.366f, 0.023f});
  Node("Eye_Target_Left", target, {0, 0, -0.116f});
  Node("Eye_Target_Right", target, {0, 0, 0.116f});
  face.transformEyesTarget = target->transform();

  GameObject* mouthDown = Node("Mouth_Down", headBone, face.posBottom);
  face.transformMouthDown = mouthDown->transform();

  // The sleep letters' switch, over the head's upper side toward the viewer's right; the
  // letters themselves rise in the interface (SleepLetters), where they stay sharp.
  auto* zzz = Node("Zzz", space, {0.32f, 0.3f, -0.3f})->AddComponent<engine::ParticleSystem>();
  zzz->main.playOnAwake = false;
  zzz->emission.rateOverTime = 0;
  baby.zZzz = zzz;

  baby.cryDopsLeftEye = Emitter("Cry_Drops_Left", space, {-0.14f, 0.22f, -0.3f}, "💧", 0.08f);
  baby.cryDopsRightEye = Emitter("Cry_Drops_Right", space, {0.14f, 0.22f, -0.3f}, "💧", 0.08f);
  for (engine::ParticleSystem* drops : {baby.cryDopsLeftEye.get(), baby.cryDopsRightEye.get()}) {
    drops->main.gravityModifier = 0.05f;
    drops->emission.rateOverTime = 3;
    drops->transform()->localRotation = engine::Quat::Euler(90, 0, 0);
  }
}

// The body, arms with their hand bones and legs, under "Pose".
void BuildBody(CharacterController& baby, GameObject* pose) {
  auto skin = Paint("Baby_Skin", SKIN);
  auto capsule = Mesh::Capsule();
  Shape("Body", pose, capsule, Paint(MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE, Color::Rgb(245, 245, 250)),
        {0, 0.24f, 0}, {0.6f, 0.28f, 0.48f});
  Shape("Diaper", pose, Mesh::Sphere(), Paint("Baby_Diaper", Color::White()), {0, -0.08f, 0}, {0.6f, 0.32f, 0.48f});
  Shape("Leg_Left", pose, capsule, skin, {-0.18f, -0.26f, -0.04f}, {0.2f, 0.2f, 0.2f});
  Shape("Leg_Right", pose, capsule, skin, {0.18f, -0.26f, -0.04f}, {0.2f, 0.2f, 0.2f});
  for (int side = 0; side < 2; ++side) {
    const float s = side == 0 ? -1.0f : 1.0f;
    GameObject* shoulder = Node(side == 0 ? "Arm_Left_Pivot" : "Arm_Right_Pivot", pose, {0.3f * s, 0.46f, 0});
    Shape(side == 0 ? "Arm_Left" : "Arm_Right", shoulder, capsule, skin, {0.1f * s, -0.14f, 0}, {0.16f, 0.2f, 0.16f},
          {0, 0, 35 * s});
    GameObject* hand = Node(side == 0 ? "Hand_Left" : "Hand_Right", shoulder, {0.22f * s, -0.31f, -0.02f});
    (side == 0 ? baby.transformLeftHand : baby.transformRightHand) = hand->transform();
  }
}

// A dark disc on the floor under a prop's rest place; the shadow scales it as a whole.
engine::Transform* PropShadow(const char* name, GameObject* baby, Vector3 at, engine::Transform* prop) {
  GameObject* shadow = Node(name, baby, {at.x, -0.3f, at.z});
  auto* smart = shadow->AddComponent<SmartShadow>();
  smart->target = prop;
  shadow->transform()->localScale = smart->maxScale;
  Shape("Disc", shadow, Mesh::Cylinder(), Paint(std::string(name) + "_Material", Color::Rgb(90, 70, 70, 110)),
        {0, 0, 0}, {1, 0.02f, 1});
  return shadow->transform();
}

// The bottle's pivot is its teat's reach from the teat, which points along +z: the way it
// faces the head when held and the mouth while the baby drinks. The body leans back from the
// teat toward the baby, so a bottle at the mouth shows its side, as when a parent holds it.
void BuildBottle(CharacterController& baby, GameObject* root) {
  constexpr float LEAN = 60;
  const Vector3 teatAt{0, 0, 0.6f};
  const Vector3 back{std::sin(glm::radians(LEAN)), 0, -std::cos(glm::radians(LEAN))};
  GameObject* bottle = Node(MainPrefs::BOTTLE_MILK, root, baby.bottlePosDefault, baby.bottleAnglesDefault);
  bottle->tag = MainPrefs::TAG_DRAGABLE;
  auto* collider = bottle->AddComponent<engine::BoxCollider>();
  collider->size = {0.3f, 0.3f, 0.7f};
  collider->center = teatAt + back * 0.3f;
  baby.milkBottleCollider = collider;
  auto cylinder = Mesh::Cylinder();
  // Cylinders along the body, their +y toward the teat.
  const Vector3 along{90, -LEAN, 0};
  Shape("Bottle_Glass", bottle, cylinder, Paint("Bottle_Glass", Color::Rgb(225, 240, 255, 170)), teatAt + back * 0.36f,
        {0.28f, 0.25f, 0.28f}, along);
  GameObject* milk = Node("Milk", bottle, teatAt + back * 0.6f, along);
  // The milk's scale is the bottle animator's; it fills the glass from the bottom.
  Shape("Milk_Body", milk, cylinder, Paint("Bottle_Milk", Color::Rgb(255, 253, 240)), {0, 0.4f, 0},
        {0.29f, 0.4f, 0.29f});
  milk->transform()->localScale = {0.9f, 0.6f, 0.9f};
  Shape("Bottle_Ring", bottle, cylinder, Paint("Bottle_Ring", Color::Rgb(120, 190, 250)), teatAt + back * 0.1f,
        {0.3f, 0.04f, 0.3f}, along);
  GameObject* teat = Shape("Bottle_Teat", bottle, Mesh::Sphere(), Paint("Bottle_Teat", Color::Rgb(250, 200, 120)),
                           teatAt, {0.14f, 0.14f, 0.2f}, {0, -LEAN, 0});
  baby.bottleTopTransform = teat->transform();
  baby.bottleTargetTransform = bottle->transform();
  auto* animator = bottle->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = engine::AnimatorController::Load(BOTTLE_ANIMATOR);
  baby.animatorMilkBottle = animator;
  baby.bottleShadowTransform = PropShadow("Bottle_Shadow", root, baby.bottlePosDefault, bottle->transform());
}

// The rattle: a handle with a ball at its -z end (up at rest).
void BuildRattle(CharacterController& baby, GameObject* root) {
  GameObject* rattle = Node(MainPrefs::TOY_RATTLE, root, baby.rattlePosDefault, baby.rattleAnglesDefault);
  rattle->tag = MainPrefs::TAG_DRAGABLE;
  auto* collider = rattle->AddComponent<engine::BoxCollider>();
  collider->size = {0.3f, 0.3f, 0.6f};
  collider->center = {0, 0, -0.1f};
  baby.toyRattleCollider = collider;
  Shape("Rattle_Handle", rattle, Mesh::Cylinder(), Paint("Rattle_Handle", Color::Rgb(120, 200, 120)), {0, 0, 0.05f},
        {0.06f, 0.13f, 0.06f}, {90, 0, 0});
  Shape("Rattle_Ball", rattle, Mesh::Sphere(), Paint("Rattle_Ball", Color::Rgb(250, 120, 160)), {0, 0, -0.16f},
        {0.22f, 0.22f, 0.22f});
  Shape("Rattle_Ring", rattle, Mesh::Sphere(), Paint("Rattle_Ring", Color::Rgb(255, 220, 80)), {0, 0, 0.2f},
        {0.1f, 0.1f, 0.1f});
  baby.toyTargetTransform = rattle->transform();
  baby.toyShadowTransform = PropShadow("Rattle_Shadow", root, baby.rattlePosDefault, rattle->transform());
}

// The blanket above the view by day; asleep it lies over the baby.
void BuildBlanket(CharacterController& baby, GameObject* root) {
  GameObject* frame = Node("Blanket_Root", root, {1.25f, -1.13f, -2.13f});
  GameObject* blanket = Node("Blanket", frame, baby.blanketDefaultPosition);
  blanket->transform()->localRotation = baby.blanketDefaultRotation;
  blanket->transform()->localScale = {0.12f, 1, 0.07f};
  auto* renderer = blanket->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = BlanketMesh();
  renderer->SetSharedMaterial(Paint("Blanket_Default", Color::Rgb(160, 200, 250)));
  baby.blanket = blanket;
  baby.rendererBlanket = renderer;
}

}  // namespace

GameObject* BuildHubBaby(const HubRefs& refs, GameObject* mainGame) {
  GameObject* root = GameObject::Create(MainPrefs::BABY_FBX, mainGame);
  root->transform()->localScale = {BABY_SCALE, BABY_SCALE, BABY_SCALE};
  auto* baby = root->AddComponent<CharacterController>();
  auto* animator = root->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = engine::AnimatorController::Load(BABY_ANIMATOR);
  baby->animatorCharacter = animator;
  BlendManager* face = refs.main->GetComponent<BlendManager>();
  baby->blendManager = face;

  GameObject* figure = Node("Figure", root, {0, 0, 0});
  figure->transform()->localScale = {FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE};
  GameObject* pose = Node("Pose", figure, {0, 0, 0});
  BuildBody(*baby, pose);
  BuildHead(*baby, *face, pose);
  BuildBottle(*baby, root);
  BuildRattle(*baby, root);
  BuildBlanket(*baby, figure);

  // The baby's voice.
  auto* voice = GameObject::Create(MainPrefs::AUDIO_CHARACTER, mainGame)->AddComponent<AudioCharacter>();
  voice->audioSource = voice->gameObject()->AddComponent<engine::AudioSource>();
  voice->audioBathroom = engine::AudioClip::Load("baby_bathroom");
  voice->audioSleeping = engine::AudioClip::Load("baby_sleeping");
  voice->audioCrying = engine::AudioClip::Load("baby_crying");
  voice->audioLaugh = engine::AudioClip::Load("baby_laugh");
  voice->audioEat = engine::AudioClip::Load("baby_eat");
  for (const char* clip : {"baby_fun_1", "baby_fun_2", "baby_fun_3"})
    voice->audioArrayFun.push_back(engine::AudioClip::Load(clip));
  refs.main->audioCharacter = voice;
  return root;
}

// Where the baby is on the 720 x 1280 screen, from its centre: the head, the arms and the
// legs, clear of the bottle and the rattle beside it.
struct TouchArea {
  const char* name;
  engine::Vector2 position;
  engine::Vector2 size;
};
const TouchArea TOUCH_AREAS[] = {
    {MainPrefs::BUTTON_TOUCH_HEAD, {0, 100}, {180, 180}},
    {MainPrefs::BUTTON_TOUCH_LEFT, {-130, 0}, {90, 120}},
    {MainPrefs::BUTTON_TOUCH_RIGHT, {130, 0}, {90, 120}},
    {MainPrefs::BUTTON_TOUCH_LEGS_LEFT, {-35, -230}, {70, 80}},
    {MainPrefs::BUTTON_TOUCH_LEGS_RIGHT, {35, -230}, {70, 80}},
};

void BuildBabyTouchAreas(const HubRefs& refs, GameObject* canvas) {
  // Under the touch areas and the controls: the letters only show.
  GameObject* lettersArea = ui::CreateStretched("Sleep_Letters", canvas);
  // At half size their way up stays over the room, clear of the header.
  lettersArea->transform()->localScale = {0.35f, 0.35f, 1};
  auto* letters = lettersArea->AddComponent<SleepLetters>();
  letters->zZzz = refs.baby->zZzz;
  GameObject* areas = ui::CreateStretched("Touch_Areas", canvas);
  for (const TouchArea& area : TOUCH_AREAS) {
    // The baby itself is the picture: the areas are clear.
    engine::Image* image = ui::CreatePanel(area.name, areas, Color::Rgb(0, 0, 0, 0), {ui::CENTER, area.position, area.size});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    refs.events->Listen(*button);
  }
  refs.baby->touchObj = areas;
}

}  // namespace game
