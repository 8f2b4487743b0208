/*
 * Builds a fixed scene entirely in code, with no game logic attached. Registration stores the
 * builder under its own index, and loading that index runs it. The builder sets the ambient light,
 * camera and sun first, then adds the solids, the text, sprite and particles in the world, and
 * last a canvas with one button. The button's place comes from the constants in the header, so
 * code that uses those constants to find it depends on the layout arithmetic here.
 */
#include "app/showcase.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
using namespace engine;

namespace {
// Makes a new material on each call, so the colour of one solid does not affect the others.
void Solid(const char* name, std::shared_ptr<Mesh> mesh, Vector3 position, Color color) {
  GameObject* g = GameObject::Create(name);
  g->transform()->localPosition = position;
  g->AddComponent<MeshFilter>(std::move(mesh));
  auto material = std::make_shared<Material>();
  material->color = color;
  g->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void Build(Scene&) {
  RenderSettings::SetAmbientSkyColor(Color::Rgb(150, 170, 200));
  RenderSettings::SetAmbientEquatorColor(Color::Rgb(110, 110, 120));
  RenderSettings::SetAmbientGroundColor(Color::Rgb(60, 55, 50));

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  // The camera stands at z -7 and looks toward the origin, so a smaller z is nearer the viewer.
  // That is why the number below sits at z -0.55, in front of the cube's centre.
  cam->transform()->localPosition = {0, 1.5f, -7};
  cam->transform()->LookAt(Vector3{0, 0.5f, 0});
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Rgb(140, 200, 240);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;

  // Centres at height 0.5 let shapes one unit high rest on the floor at height 0.
  Solid("Cube", Mesh::Cube(), {-1.2f, 0.5f, 0}, Color::Rgb(230, 70, 60));
  Solid("Sphere", Mesh::Sphere(), {1.2f, 0.5f, 0}, Color::Rgb(70, 110, 230));
  Solid("Floor", Mesh::Plane(), {0, 0, 0}, Color::Rgb(120, 190, 110));

  GameObject* number = GameObject::Create("Number");
  number->transform()->localPosition = {-1.2f, 0.5f, -0.55f};
  auto* label3d = number->AddComponent<TextMesh>();
  label3d->text = "7";
  label3d->characterSize = 0.7f;

  GameObject* star = GameObject::Create("Sprite");
  star->transform()->localPosition = {0, 2.6f, 0};
  star->AddComponent<SpriteRenderer>()->sprite =
      Sprite::FromTexture(Texture2D::Solid(Color::Rgb(250, 210, 40), 64, 64, "Yellow"), 100);

  GameObject* burst = GameObject::Create("Burst");
  burst->transform()->localPosition = {0, 1, 0};
  auto* ps = burst->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 3;
  ps->main.startSpeed = 1.5f;
  ps->main.startSize = 0.25f;
  ps->main.startColor = Color::Rgb(255, 120, 200);
  // With the steady rate at 0, particles come only from the burst added on the next line.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts.push_back({0, 40});
  ps->shape.shapeType = ParticleSystemShapeType::Sphere;

  GameObject* canvas = CreateUIObject("Canvas", nullptr);
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Matches the 720x1280 screen for which the header gives the button's place, so on that screen
  // one canvas unit is one pixel.
  scaler->referenceResolution = {720, 1280};
  GameObject* button = CreateUIObject("Button_Play", canvas);
  auto* rect = static_cast<RectTransform*>(button->transform());
  rect->sizeDelta = {SHOWCASE_BUTTON_W, SHOWCASE_BUTTON_H};
  // The header measures down from the top edge, while this position is measured up from the middle
  // of the canvas. The button's centre is at 990 + 50 = 1040 from the top, which is 400 below the
  // middle at 640, hence y = -400. X is 0 because 210 + 150 = 360 is already the middle of 720;
  // another SHOWCASE_BUTTON_X would need its own term.
  rect->SetAnchoredPosition({0, -(SHOWCASE_BUTTON_Y + SHOWCASE_BUTTON_H / 2.0f - 640)});
  button->AddComponent<Image>()->color = Color::Rgb(255, 250, 235);
  button->AddComponent<Button>();
  GameObject* label = CreateUIObject("Label", button);
  auto* labelRect = static_cast<RectTransform*>(label->transform());
  // Anchors at opposite corners with a zero sizeDelta stretch the label over the whole button, so
  // the text stays centred if the button's size changes.
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {0, 0};
  auto* text = label->AddComponent<Text>();
  text->text = "Play";
  text->fontSize = 56;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::Rgb(20, 20, 20);
}
}  // namespace

// main calls this on every run, before it loads a scene; the scene is built only if its index is
// loaded.
void RegisterShowcase() { SceneManager::RegisterScene(SHOWCASE_SCENE, "Showcase", Build); }

}  // namespace app
