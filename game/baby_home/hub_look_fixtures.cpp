// The parts of the room and the baby that the shop dresses, the bathroom's fixtures, the
// soap with its bubbles, and the markers and buttons that belong to them.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/hub_shapes.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/soap_bubbles.h"
#include "game/baby_home/soap_movement.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using hub::Paint;
using hub::Shape;
using engine::GameObject;
using engine::Vector3;

// Loads the material at `path`; if the load gives nothing, a light grey Paint made with the same
// path stands in, so the shape still has a colour to be drawn in.
std::shared_ptr<engine::Material> Look(const std::string& path) {
  auto material = engine::Material::Load(path);
  return material ? material : Paint(path, Color::Rgb(200, 200, 200));
}

// At `path` under `root`, or else anywhere below it by the path's last name: the baby's
// parts sit under its bones and poses.
engine::Transform* PartAt(GameObject* root, const std::string& path) {
  // A null root gives a null result here, so RendererAt needs no check of its own.
  if (!root) return nullptr;
  // The exact path is tried first, so a part at its expected place wins over a namesake deeper
  // down.
  if (engine::Transform* found = root->transform()->Find(path)) return found;
  // With no slash, rfind returns npos and npos + 1 wraps to 0, so the whole path is the name:
  // "Diaper" stays "Diaper", while "Head/Eye_Left" gives "Eye_Left".
  const std::string name = path.substr(path.rfind('/') + 1);
  // A stack for a depth-first walk. The root's own name is not compared, only those of its
  // descendants.
  std::vector<engine::Transform*> open{root->transform()};
  while (!open.empty()) {
    engine::Transform* t = open.back();
    open.pop_back();
    for (int i = 0; i < t->childCount(); ++i) {
      engine::Transform* child = t->GetChild(i);
      // Children are tested before they are pushed, so among namesakes a direct child of the node
      // in hand wins over one nested below its siblings.
      if (child->gameObject()->name == name) return child;
      open.push_back(child);
    }
  }
  // Null means that no descendant has the name; WireBaby takes this as a part to leave out.
  return nullptr;
}

engine::Renderer* RendererAt(GameObject* root, const std::string& path) {
  engine::Transform* found = PartAt(root, path);
  return found ? found->gameObject()->GetComponent<engine::Renderer>() : nullptr;
}

// Hats and sunglasses are named like their shop items; the head's unit space has radius 0.5.
void BuildAccessories(ShopManager* shop, GameObject* head) {
  // One mesh of each kind serves all the accessories below; they differ by material, position and
  // scale.
  auto sphere = engine::Mesh::Sphere();
  auto cube = engine::Mesh::Cube();
  auto capsule = engine::Mesh::Capsule();
  auto cylinder = engine::Mesh::Cylinder();
  GameObject* hats = GameObject::Create("Hats", head);
  // Builds a bow from two loops and a knot. At y 0.5 it sits on the crown of a head of radius 0.5,
  // and the knot's z of -0.12 puts it a little in front of the loops at -0.1.
  auto bow = [&](const std::string& name) {
    GameObject* hat = GameObject::Create(name, hats);
    auto m = Look("Hats/" + name);
    Shape("Bow_Left", hat, sphere, m, {-0.12f, 0.5f, -0.1f}, {0.2f, 0.14f, 0.1f});
    Shape("Bow_Right", hat, sphere, m, {0.12f, 0.5f, -0.1f}, {0.2f, 0.14f, 0.1f});
    Shape("Knot", hat, sphere, m, {0, 0.5f, -0.12f}, {0.08f, 0.08f, 0.08f});
    // Hats are built switched off, so the baby starts bareheaded.
    hat->SetActive(false);
    return hat;
  };
  // The ribbon gets a field of its own in the shop; the black bow is reachable only as a child of
  // `hats`.
  shop->hatRibbon = bow("Hat_Ribbon");
  bow("Hat_Ribbon_Black");
  struct HatShape {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    Vector3 position, scale;
  } shapes[] = {
      {"Hat_Cap", sphere, {0, 0.36f, 0.02f}, {0.9f, 0.4f, 0.9f}},
      {"Hat_Crown", cylinder, {0, 0.55f, 0}, {0.5f, 0.12f, 0.5f}},
      {"Hat_Beanie", sphere, {0, 0.33f, 0.02f}, {0.95f, 0.55f, 0.95f}},
      {"Hat_Party", capsule, {0, 0.62f, 0}, {0.22f, 0.3f, 0.22f}},
      {"Hat_Cowboy", cylinder, {0, 0.45f, 0}, {1.2f, 0.04f, 1.2f}},
      {"Hat_Chef", cylinder, {0, 0.62f, 0}, {0.6f, 0.25f, 0.6f}},
  };
  // The name serves twice, as the object's name and as the end of its material path: "Hat_Cap"
  // looks for "Hats/Hat_Cap". Renaming a hat therefore changes the material it loads.
  for (const HatShape& s : shapes) {
    GameObject* hat = GameObject::Create(s.name, hats);
    Shape("Shape", hat, s.mesh, Look(std::string("Hats/") + s.name), s.position, s.scale);
    hat->SetActive(false);
  }
  // The parent stays active while its children are off, so switching on a single child is enough
  // to show that hat.
  shop->hats = hats;

  GameObject* earrings = GameObject::Create("Earrings", head);
  // Both earrings hang under one object and are switched together. Their x of -0.5 and 0.5 is the
  // head's radius, which puts them right at its sides.
  GameObject* pair = GameObject::Create("Earrings_Default", earrings);
  auto gold = Paint("Earrings_Gold", Color::Rgb(250, 205, 60));
  Shape("Earring_Left", pair, sphere, gold, {-0.5f, -0.08f, 0}, {0.07f, 0.07f, 0.07f});
  Shape("Earring_Right", pair, sphere, gold, {0.5f, -0.08f, 0}, {0.07f, 0.07f, 0.07f});
  pair->SetActive(false);
  shop->earrings = earrings;
  shop->earringsDefault = pair;

  GameObject* shades = GameObject::Create("Shades", head);
  for (const char* name : {"Shades_Sun", "Shades_Heart", "Shades_Star", "Shades_Round", "Shades_Ski"}) {
    GameObject* glasses = GameObject::Create(name, shades);
    auto m = Look(std::string("Shades/") + name);
    // The lenses lie on the face's surface: the root of 0.17² + 0.07² + 0.47² is about 0.505, just
    // outside the radius of 0.5. Negative z is the side that faces the camera.
    Shape("Glass_Left", glasses, sphere, m, {-0.17f, 0.07f, -0.47f}, {0.22f, 0.18f, 0.05f});
    Shape("Glass_Right", glasses, sphere, m, {0.17f, 0.07f, -0.47f}, {0.22f, 0.18f, 0.05f});
    Shape("Bridge", glasses, cube, m, {0, 0.09f, -0.48f}, {0.14f, 0.03f, 0.02f});
    glasses->SetActive(false);
  }
  shop->shades = shades;
}

void WireRoom(ShopManager* shop, GameObject* mainRoom) {
  // These names must match the ones BuildHubRoom and BuildMainRoom give their shapes; a mismatch
  // leaves the shop with a null renderer.
  shop->floorMeshRenderer = RendererAt(mainRoom, "Floor");
  shop->wallMeshRenderer = RendererAt(mainRoom, "Wall");
  shop->sheetMeshRenderer = RendererAt(mainRoom, "Bed");
  shop->pillowMeshRenderer = RendererAt(mainRoom, "Pillow");
  shop->imageGradient = RendererAt(mainRoom, "Wall_Gradient");
  // The front edge lines up with the bed's at z -2.65 (-2.45 - 0.2 here, -2.3 - 0.35 there). The
  // underside at y -0.045 dips just below the sheet's top at -0.04, so no gap shows between them.
  GameObject* blanket = Shape("Blanket", mainRoom, engine::Mesh::Cube(), Look("Blankets/Blanket_Default"),
                              {-0.131f, -0.03f, -2.45f}, {1.12f, 0.03f, 0.4f});
  shop->blanketMeshRenderer = blanket->GetComponent<engine::Renderer>();
}

void WireBaby(const HubRefs& refs, ShopManager* shop, GameObject* baby) {
  engine::Renderer* body = RendererAt(baby, "Body");
  // A body with a single material gets the same one again, so that slot 1 exists beside slot 0 and
  // looks no different until it is changed.
  if (body && body->sharedMaterials.size() < 2) body->sharedMaterials.push_back(body->sharedMaterial());
  shop->bodyMeshRenderer = body;
  // Parts without a renderer are skipped, so `skinRenderers` holds no null entries.
  for (const char* part : {"Head", "Arm_Left", "Arm_Right", "Leg_Left", "Leg_Right"})
    if (engine::Renderer* skin = RendererAt(baby, part)) shop->skinRenderers.push_back(skin);
  shop->eyeLeftMeshRenderer = RendererAt(baby, "Head/Eye_Left");
  shop->eyeRightMeshRenderer = RendererAt(baby, "Head/Eye_Right");
  shop->hairMeshRenderer = RendererAt(baby, "Head/Hair");
  if (engine::Transform* diaper = PartAt(baby, "Diaper")) shop->diaperObj = diaper->gameObject();
  // The accessories become children of the head, so they follow its movement and scale.
  if (engine::Transform* head = PartAt(baby, "Head")) BuildAccessories(shop, head->gameObject());
  // Read once, at this moment: `values->textInputName` has to be set before this runs.
  shop->textCharacterName = refs.values->textInputName;
  // Where the soap foams: the body and the head.
  const std::pair<const char*, std::pair<Vector3, float>> areas[] = {{"Soapable_Body", {{0, 0.08f, 0}, 0.19f}},
                                                                     {"Soapable_Head", {{0, 0.45f, 0}, 0.18f}}};
  // Each entry is a centre and a radius in the baby's space. The two spheres just meet: the body's
  // reaches up to 0.08 + 0.19 = 0.27, and the head's down to 0.45 - 0.18 = 0.27.
  for (const auto& [name, area] : areas) {
    GameObject* object = GameObject::Create(name, baby);
    object->tag = MainPrefs::TAG_SOAPABLE;
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->center = area.first;
    collider->radius = area.second;
  }
}

void BuildBathFixtures(const HubRefs& refs, GameObject* bathroom, GameObject* baby) {
  auto* bath = refs.main->GetComponent<BathStyleManager>();
  const std::string style = MainPrefs::PREF_BATH_DEFAULT;
  // Wall, tub and water already exist from BuildBathroom and are only looked up; the shower's
  // three parts are made here.
  bath->rendererWall = RendererAt(bathroom, "Bath_Wall");
  bath->rendererBathtub = RendererAt(bathroom, "Bathtub");
  bath->rendererWater = RendererAt(bathroom, "Bathwater");
  bath->rendererShower = Shape("Shower", bathroom, engine::Mesh::Cylinder(), Look("Bathshower/" + style),
                               {0.08f, 0.78f, -1.6f}, {0.16f, 0.03f, 0.16f}, {-60, 0, 0})
                             ->GetComponent<engine::Renderer>();
  bath->rendererShowerPipe = Shape("Shower_Pipe", bathroom, engine::Mesh::Cylinder(), Look("Bathshowerpipe/" + style),
                                   {0.08f, 1.05f, -1.5f}, {0.03f, 0.28f, 0.03f})
                                 ->GetComponent<engine::Renderer>();
  // The nut covers the joint: its y and z lie between those of the shower head and the pipe, and
  // it uses the pipe's material path so that the two match.
  bath->rendererShowerNut = Shape("Shower_Nut", bathroom, engine::Mesh::Sphere(), Look("Bathshowerpipe/" + style),
                                  {0.08f, 0.86f, -1.55f}, {0.06f, 0.06f, 0.06f})
                                ->GetComponent<engine::Renderer>();

  // The soap moves in its own frame, placed so that its ranges cover the baby in the tub.
  GameObject* frame = GameObject::Create("Soap_Frame", bathroom);
  // The scale applies to the soap's movement as well as its size: one unit moved in the frame is
  // 0.4 in the bathroom, and the 0.3 long bar comes out 0.12 long.
  frame->transform()->localPosition = {-0.131f, -0.35f, -2.32f};
  frame->transform()->localScale = {0.4f, 0.4f, 0.4f};
  // BuildHubRoom creates this component, so it must have run first.
  SoapMovement* soap = refs.main->soapMovement.get();
  GameObject* soapObject = soap->gameObject();
  // Moves the soap from directly under the bathroom into the frame. Passing false keeps its local
  // values, so the frame's offset and scale take effect on it.
  soapObject->transform()->SetParent(frame->transform(), false);
  Shape("Bar", soapObject, engine::Mesh::Cube(), Paint("Soap", Color::Rgb(255, 140, 190)), {0, 0, 0}, {0.3f, 0.15f, 0.2f});
  auto* trigger = soapObject->AddComponent<engine::BoxCollider>();
  // A little larger than the bar, by 0.03 on each side in x and z and 0.035 in y, so contact
  // starts just before the visible surfaces meet.
  trigger->size = {0.36f, 0.22f, 0.26f};
  trigger->isTrigger = true;
  soap->soapTrigger = trigger;
  soap->babyTransform = baby->transform();
  // Bubbles grow to their sizes in this node's space: a quarter of that suits the baby.
  GameObject* bubbles = GameObject::Create("Bubbles", bathroom);
  bubbles->transform()->localScale = {0.25f, 0.25f, 0.25f};
  // This node is a sibling of the soap's frame, not a child, so bubbles placed in it neither
  // follow the soap nor take on its 0.4 scale.
  soap->generatorTransform = bubbles->transform();
  GameObject* bubble = Shape("Bubble", bathroom, engine::Mesh::Sphere(), Paint("Bubble", Color::Rgb(255, 255, 255, 210)),
                             {0, 0, 0}, {1, 1, 1});
  bubble->AddComponent<SoapBubbles>();
  // Kept switched off: it is handed to the soap as `bubble` and is not meant to be seen itself.
  bubble->SetActive(false);
  soap->bubble = bubble;
  soap->audioSourceBubble = soapObject->AddComponent<engine::AudioSource>();
  // Clips that fail to load are left out, so the list can hold fewer than three, or none.
  for (const char* clip : {"bath_bubble_1", "bath_bubble_2", "bath_bubble_3"})
    if (auto loaded = engine::AudioClip::Load(clip)) soap->audioClipsBubbles.push_back(loaded);

  // The style chooser's button and a word on what to do, over the bathroom only.
  GameObject* canvas = ui::CreateCanvas("Canvas_Bathroom", bathroom, -1);
  engine::Button* chooser = ui::CreateControl(MainPrefs::BUTTON_BATH_STYLE, canvas, "Style", Color::Rgb(150, 210, 250),
                                            {ui::BOTTOM_RIGHT, {-80, 380}, {130, 130}}, "🎨");
  refs.events->Listen(*chooser);
  refs.indicators->indicatorBathStyle = ui::CreateMarker("Indicator_Bath_Style", chooser->gameObject());
  engine::Image* tip = ui::CreateCard("Hint_Soap", canvas, ui::PANEL_COLOR, {ui::BOTTOM_LEFT, {150, 335}, {260, 90}});
  // The card only informs; without this it would swallow rubs that start on top of it.
  tip->raycastTarget = false;
  ui::CreatePicture("Picture", tip->gameObject(), "🧼", {ui::LEFT, {45, 0}, {60, 60}});
  ui::CreateLabel("Label", tip->gameObject(), "Rub the soap on the baby", ui::WORD_SMALL, {ui::LEFT, {165, 0}, {170, 80}})
      ->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
}

}  // namespace

// Each Find result is used straight away, so the baby and both rooms must already be under
// `mainGame` with exactly these names. The soap component must exist too, and so must the name
// label that WireBaby copies.
void BuildLookFixtures(const HubRefs& refs, GameObject* mainGame) {
  auto* shop = refs.main->GetComponent<ShopManager>();
  GameObject* baby = mainGame->transform()->Find(MainPrefs::BABY_FBX)->gameObject();
  WireRoom(shop, mainGame->transform()->Find("Main_Scene")->gameObject());
  WireBaby(refs, shop, baby);
  BuildBathFixtures(refs, mainGame->transform()->Find("Bathroom_Scene")->gameObject(), baby);
}

}  // namespace game
