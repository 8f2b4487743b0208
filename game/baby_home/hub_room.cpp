// The hub's 3D room: lighting, camera and light, the main room, the bathroom and the baby.
#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/hub_shapes.h"
#include "game/baby_home/main.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/soap_movement.h"
#include "game/shared/main_prefs.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

using hub::Paint;
using hub::Shape;

namespace {

// The hub's own lighting; GameSwitcher records it at start and puts it back after each game.
void SetHubLighting() {
  // Trilight blends three colours by the direction a surface faces, so sky, equator and ground are
  // all set below.
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
  engine::RenderSettings::SetAmbientSkyColor(Color::Rgb(205, 215, 235));
  engine::RenderSettings::SetAmbientEquatorColor(Color::Rgb(175, 165, 155));
  engine::RenderSettings::SetAmbientGroundColor(Color::Rgb(95, 85, 75));
  engine::RenderSettings::SetFog(false);
  engine::RenderSettings::SetFogDensity(0.01f);
}

// `refs.baby` must be set before this call, since the camera takes its starting rotation from the
// baby's controller.
void BuildCameraAndLight(const HubRefs& refs, GameObject* mainGame) {
  // The baby between the counter columns, its face (about 450-630 of the 1280 canvas units
  // from the top) below the header even when the banner pushes it down (hub_canvas.cpp),
  // its feet above the activity rows. The camera looks down on it by its day pitch, so the
  // sleep turn about the upright keeps the room level.
  GameObject* cameraObject = GameObject::Create(MainPrefs::MAIN_CAMERA, mainGame);
  cameraObject->tag = "MainCamera";
  // The x of -0.131 is the one the room's shapes use, which centres them in view. At z -5.03 the
  // camera stands well in front of the bed at -2.3 and the wall at -1.2.
  cameraObject->transform()->localPosition = {-0.131f, 1.311f, -5.03f};
  cameraObject->transform()->localRotation = refs.baby->cameraDefaultRotation;
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Rgb(250, 228, 236);
  refs.main->mainScreneAudioListener = cameraObject->AddComponent<engine::AudioListener>();
  refs.baby->mainCamera = camera;
  // Found beside Main on the same object, so BlendManager has to be added before the room is
  // built.
  refs.main->GetComponent<BlendManager>()->mainCamera = camera;

  GameObject* light = GameObject::Create("Directional_Light", mainGame);
  light->transform()->localRotation = engine::Quat::Euler(50, -30, 0);
  auto* sun = light->AddComponent<engine::Light>();
  sun->type = engine::LightType::Directional;
  sun->color = Color::Rgb(255, 246, 232);
  sun->intensity = 1.1f;
}

// WireRoom later looks these shapes up by name to hand their renderers to the shop, so a rename
// here needs the same change there.
void BuildMainRoom(GameObject* room) {
  Shape("Floor", room, engine::Mesh::Plane(), Paint("Floor_Default", Color::Rgb(214, 176, 132)), {-0.131f, -0.12f, -2},
        {0.4f, 1, 0.4f});
  // The lower edge is at 0.9 - 1.1 = -0.2, below the floor's -0.12, so no gap opens where they
  // meet.
  Shape("Wall", room, engine::Mesh::Cube(), Paint("Wall_Default", Color::Rgb(250, 214, 226)), {-0.131f, 0.9f, -1.2f},
        {4, 2.2f, 0.05f});
  // Rests on the floor: its underside is at -0.08 - 0.04 = -0.12, the floor's height.
  Shape("Bed", room, engine::Mesh::Cube(), Paint("Sheet_Default", Color::Rgb(170, 210, 250)), {-0.131f, -0.08f, -2.3f},
        {1.1f, 0.08f, 0.7f});
  Shape("Pillow", room, engine::Mesh::Capsule(), Paint("Pillow_Default", Color::Rgb(255, 255, 255)),
        {-0.131f, 0.0f, -2.1f}, {0.45f, 0.06f, 0.15f}, {0, 0, 90});
}

void BuildBathroom(GameObject* bathroom) {
  // Same place and size as the main room's wall, so the view stays framed alike when the rooms
  // change; the two are not meant to be active together.
  Shape("Bath_Wall", bathroom, engine::Mesh::Cube(), Paint("Bathwall_Default", Color::Rgb(190, 230, 240)),
        {-0.131f, 0.9f, -1.2f}, {4, 2.2f, 0.05f});
  Shape("Bathtub", bathroom, engine::Mesh::Cube(), Paint("Bathtub_Default", Color::Rgb(255, 255, 255)),
        {-0.131f, -0.3f, -2.3f}, {1.2f, 0.35f, 0.7f});
  // The tub is a solid block with its top at -0.3 + 0.175 = -0.125. The water's underside is at
  // -0.12, just above it, so the water is visible, and it is 0.05 narrower on each side to leave a
  // rim.
  Shape("Bathwater", bathroom, engine::Mesh::Cube(), Paint("Bathwater_Default", Color::Rgb(120, 190, 240, 200)),
        {-0.131f, -0.1f, -2.3f}, {1.1f, 0.04f, 0.6f});
}

}  // namespace

// Builds the baby first because the camera needs its controller, then both rooms, and last hands
// the pieces to the room switcher. BuildLookFixtures relies on the names and the soap component
// made here.
void BuildHubRoom(HubRefs& refs, GameObject* mainGame) {
  SetHubLighting();
  GameObject* baby = BuildHubBaby(refs, mainGame);
  refs.baby = baby->GetComponent<CharacterController>();
  BuildCameraAndLight(refs, mainGame);

  MainSceneSwitcher* rooms = refs.rooms;
  GameObject* mainRoom = GameObject::Create("Main_Scene", mainGame);
  BuildMainRoom(mainRoom);
  // Hangs at z -1.23, just in front of the wall's face at -1.2 - 0.025 = -1.225, so the two
  // surfaces do not flicker through each other.
  GameObject* gradient =
      Shape("Wall_Gradient", mainRoom, engine::Mesh::Quad(), Paint("Wall_Gradient", Color::Rgb(255, 240, 245, 160)),
            {-0.131f, 0.9f, -1.23f}, {4, 2.2f, 1});
  GameObject* bathroom = GameObject::Create("Bathroom_Scene", mainGame);
  BuildBathroom(bathroom);
  // Only a bare object for now; BuildBathFixtures gives it a shape, a trigger and its moving
  // frame.
  refs.main->soapMovement = GameObject::Create("Soap", bathroom)->AddComponent<SoapMovement>();
  // The hub opens in the main room. The soap is under the bathroom and is hidden along with it.
  bathroom->SetActive(false);

  // The baby belongs to `mainGame` rather than to a room, so it stays when the rooms change; its
  // start position comes from the switcher.
  baby->transform()->localPosition = rooms->positionMainScene;
  GameObject* smell = GameObject::Create("Diaper_Smell", baby);
  smell->SetActive(false);
  refs.values->diaperSmellObj = smell;

  rooms->transformBaby = baby->transform();
  rooms->mainScene = mainRoom;
  rooms->bathroomScene = bathroom;
  rooms->gradientObj = gradient;
}

}  // namespace game
