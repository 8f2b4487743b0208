/*
 * Turns primitive meshes into the pieces of the racing road and the cars on it. Tiles, lamps,
 * scenery, gold and traffic cars go through Template as recipes, which capture their values by
 * copy so that they can run after the function that made them has returned. The cars of the
 * selection are built at once instead and switched off one by one. Colour comes from Shape or
 * Paint, and both set the curved-world shader, so road and objects bend alike. Traffic cars and
 * selection cars share CarBodyMesh and CarDetails, so a change there shows in both.
 */
#include "game/small_games/racing/racing_templates.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/small_games/racing/car_controller.h"
#include "game/small_games/racing/character_racing.h"
#include "game/small_games/racing/coin_controller_racing.h"
#include "game/small_games/racing/racing_tags.h"

namespace game::racing_templates {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

const Color ROAD = Color::Rgb(90, 92, 105);
const Color GRASS = Color::Rgb(120, 200, 110);
const Color WHITE = Color::Rgb(250, 250, 245);
const Color STRIPE_RED = Color::Rgb(235, 80, 80);

// Everything on and by the road bends with it over the brow of the hill.
std::shared_ptr<engine::Material> Paint(const Color& color) {
  // Each call makes a new material, so recolouring one painted object leaves the others as they
  // are.
  auto material = std::make_shared<engine::Material>(engine::Material::CURVED_WORLD_SHADER);
  material->color = color;
  return material;
}

// Lets the room kit build the object, then replaces the shader on its material; a piece that kept
// the kit's shader would not follow the bend of the road around it.
engine::MeshRenderer* Shape(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh, const Color& color,
                            Vector3 position, Vector3 scale) {
  engine::MeshRenderer* renderer = room_kit::Shape(name, parent, std::move(mesh), color, position, scale);
  renderer->sharedMaterial()->shader = engine::Material::CURVED_WORLD_SHADER;
  return renderer;
}

// A marker object at a local position carrying a tag.
GameObject* Anchor(const char* name, GameObject* parent, const char* tag, Vector3 position) {
  GameObject* anchor = GameObject::Create(name, parent);
  anchor->tag = tag;
  anchor->transform()->localPosition = position;
  return anchor;
}

// A template built by `recipe`, kept under a parent that is switched off.
GameObject* Template(const std::string& name, GameObject* parent, engine::Recipe recipe) {
  return GameObject::CreateFromRecipe(name, std::move(recipe), parent);
}

// Adds one box to a mesh that may already hold others. Each cube vertex is scaled by the full size
// along each axis and moved to the centre. The normals are copied unscaled, which holds because a
// box stretched along its own axes keeps its face directions.
void AppendBox(Mesh& mesh, Vector3 centre, Vector3 size) {
  const std::shared_ptr<Mesh> cube = Mesh::Cube();
  // Read before the vertices are added: the cube's indices count from 0 and must be shifted past
  // those already in the mesh, or the second box would draw the first one's corners.
  const int base = mesh.vertexCount();
  for (std::size_t i = 0; i < cube->vertices.size(); ++i) {
    mesh.vertices.push_back(centre + cube->vertices[i] * size);
    mesh.normals.push_back(cube->normals[i]);
    mesh.uv.push_back(cube->uv[i]);
  }
  for (int index : cube->triangles) mesh.triangles.push_back(base + index);
}

// Makes a traffic car with physics. The body mesh sits on the car object itself, while the wheels,
// windows and lights are children from CarDetails.
void BuildCar(GameObject& car, const Color& color) {
  car.tag = RacingTags::CAR;
  car.AddComponent<engine::MeshFilter>()->sharedMesh = CarBodyMesh();
  car.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(color));
  auto* body = car.AddComponent<engine::Rigidbody>();
  body->mass = 10;
  body->constraints = CarController::DRIVING_CONSTRAINTS;
  auto* box = car.AddComponent<engine::BoxCollider>();
  // Reaches from -1.0 to 0.6 in y, so with the body's centre 1 above the road the box just touches
  // the surface, level with the bottom of the wheels.
  box->center = {0, -0.2f, 0};
  box->size = {2.2f, 1.6f, 4.2f};
  car.AddComponent<CarController>();
  CarDetails(&car);
}

}  // namespace

std::shared_ptr<Mesh> CarBodyMesh() {
  // Built on the first call and then shared by each car, so changing the returned mesh changes
  // them all.
  static const std::shared_ptr<Mesh> mesh = [] {
    auto made = std::make_shared<Mesh>();
    made->name = "Car_Body";
    // The lower box ends at -0.25 + 0.35 = 0.1 in y, and the cabin starts at 0.4 - 0.3 = 0.1, so
    // the two meet without a gap.
    AppendBox(*made, {0, -0.25f, 0}, {2.2f, 0.7f, 4.2f});
    AppendBox(*made, {0, 0.4f, -0.3f}, {1.8f, 0.6f, 2.2f});
    return made;
  }();
  return mesh;
}

void CarDetails(GameObject* car) {
  const Color tyre = Color::Rgb(40, 40, 45);
  // The quarter turn about z lays the cylinder's axis along x, like an axle. The y scale thus
  // becomes the tyre's width, and 0.8 stays its diameter.
  for (float x : {-1.05f, 1.05f})
    for (float z : {-1.3f, 1.3f})
      Shape("Wheel", car, Mesh::Cylinder(), tyre, {x, -0.6f, z}, {0.8f, 0.15f, 0.8f})
          ->transform()
          ->SetLocalEulerAngles({0, 0, 90});
  const Color glass = Color::Rgb(170, 220, 250);
  // The cabin runs from -1.4 to 0.8 in z, so panes centred at 0.82 and -1.42 stand slightly proud
  // of it and do not flicker against its faces. The lights do the same at the nose, which ends at
  // 2.1.
  Shape("Window_Front", car, Mesh::Cube(), glass, {0, 0.45f, 0.82f}, {1.6f, 0.45f, 0.05f});
  Shape("Window_Back", car, Mesh::Cube(), glass, {0, 0.45f, -1.42f}, {1.6f, 0.45f, 0.05f});
  Shape("Lights", car, Mesh::Cube(), Color::Rgb(255, 240, 150), {0, -0.3f, 2.11f}, {1.8f, 0.2f, 0.05f});
}

void BuildTile(GameObject& tile) {
  GameObject* self = &tile;
  // Has to be the first object created under the tile, since its place as child 0 is relied on.
  // The slab is 0.2 thick and centred at -0.1, which puts the driving surface at y = 0.
  engine::MeshRenderer* road =
      Shape("Road", self, Mesh::Cube(), ROAD, {0, -0.1f, 0}, {22, 0.2f, TILE_LENGTH});
  road->gameObject()->AddComponent<engine::BoxCollider>();
  // Centred 41 out and 60 wide, the grass starts at 11, where the road's half width ends. Its top
  // lies at -0.05, a little below the road.
  Shape("Grass_Left", self, Mesh::Cube(), GRASS, {-41, -0.15f, 0}, {60, 0.2f, TILE_LENGTH});
  Shape("Grass_Right", self, Mesh::Cube(), GRASS, {41, -0.15f, 0}, {60, 0.2f, TILE_LENGTH});
  // Marks are 10 apart in z, also across a joint: the last one at 10 and the next tile's first at
  // 30 - 10 = 20.
  for (float x : {-6.0f, -2.0f, 2.0f, 6.0f})
    for (float z : {-10.0f, 0.0f, 10.0f}) Shape("Lane_Mark", self, Mesh::Cube(), WHITE, {x, 0.01f, z}, {0.3f, 0.02f, 4});
  // The sign mirrors the x positions, so both sides come from the same numbers.
  for (int side : {-1, 1}) {
    const bool left = side < 0;
    GameObject* barrier =
        Shape(left ? "Barrier_Left" : "Barrier_Right", self, Mesh::Cube(), WHITE, {11.3f * side, 0.4f, 0},
              {0.5f, 0.8f, TILE_LENGTH})
            ->gameObject();
    barrier->tag = left ? RacingTags::LEFT_BARRIER : RacingTags::RIGHT_BARRIER;
    // Stripes live in the barrier's scaled space, so z is divided by the tile length: 10 / 30 is
    // stretched back to 10. Their length is 0.12 * 30 = 3.6, and the factor 1.05 lifts them just
    // out of the white faces.
    for (float z : {-10.0f, 0.0f, 10.0f})
      Shape("Stripe", barrier, Mesh::Cube(), STRIPE_RED, {0, 0, z / TILE_LENGTH}, {1.05f, 1.05f, 0.12f});
    // At 15 the anchor stands on the grass beyond the barrier; ScenerySpots steps outwards from
    // such a point to 25 and 35, still within the grass.
    Anchor(left ? "Left_Land" : "Right_Land", self, left ? RacingTags::LEFT_LAND : RacingTags::RIGHT_LAND,
           {15.0f * side, 0, 0});
  }
  // One anchor for each lane, 4 apart, with the marks at -6, -2, 2 and 6 falling between them.
  for (float x : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f}) Anchor("Path", self, RacingTags::PATH, {x, 0, 0});
}

GameObject* Tile(GameObject* parent) { return Template("Road_Tile", parent, BuildTile); }

// The side must be -1 or 1, as it multiplies the offsets of arm and bulb. The minus sign turns
// them towards the road: a left lamp gets its arm at +1.2 and its bulb at +2.4.
GameObject* Lamp(GameObject* parent, int side) {
  return Template(side < 0 ? "Lamp_Left" : "Lamp_Right", parent, [side](GameObject& lamp) {
    const Color pole = Color::Rgb(70, 80, 110);
    Shape("Pole", &lamp, Mesh::Cylinder(), pole, {0, 3, 0}, {0.3f, 3, 0.3f});
    Shape("Arm", &lamp, Mesh::Cube(), pole, {-1.2f * side, 5.9f, 0}, {2.6f, 0.2f, 0.2f});
    Shape("Bulb", &lamp, Mesh::Sphere(), Color::Rgb(255, 230, 120), {-2.4f * side, 5.6f, 0}, {0.8f, 0.6f, 0.8f});
  });
}

std::vector<GameObject*> TreesAndRocks(GameObject* parent) {
  // Wraps a recipe so that the tag is set on each copy before its shapes are built; a new kind of
  // scenery added through it cannot miss the tag.
  auto scenery = [parent](const char* name, engine::Recipe build) {
    return Template(name, parent, [build](GameObject& g) {
      g.tag = RacingTags::TREE_AND_ROCK;
      build(g);
    });
  };
  return {
      scenery("Tree",
              [](GameObject& g) {
                // A cylinder is two units high before scaling, so the trunk spans 0 to 3, and the
                // crown, which starts at 2.2, hides its top.
                Shape("Trunk", &g, Mesh::Cylinder(), Color::Rgb(140, 90, 50), {0, 1.5f, 0}, {0.8f, 1.5f, 0.8f});
                Shape("Crown", &g, Mesh::Sphere(), Color::Rgb(60, 170, 80), {0, 4.2f, 0}, {4, 4, 4});
              }),
      scenery("Tree_Tall",
              [](GameObject& g) {
                Shape("Trunk", &g, Mesh::Cylinder(), Color::Rgb(120, 80, 45), {0, 2, 0}, {0.7f, 2, 0.7f});
                Shape("Crown_Low", &g, Mesh::Sphere(), Color::Rgb(40, 140, 70), {0, 4.5f, 0}, {3.4f, 3, 3.4f});
                Shape("Crown_High", &g, Mesh::Sphere(), Color::Rgb(50, 160, 80), {0, 6.5f, 0}, {2.4f, 2.4f, 2.4f});
              }),
      scenery("Rock",
              [](GameObject& g) {
                // The stone's lower end lies at 0.6 - 0.8 = -0.2, sunk into the ground so that no
                // gap shows under its round base.
                Shape("Stone", &g, Mesh::Sphere(), Color::Rgb(160, 160, 170), {0, 0.6f, 0}, {3, 1.6f, 2.4f});
              }),
      scenery("Flower_Bush",
              [](GameObject& g) {
                Shape("Bush", &g, Mesh::Sphere(), Color::Rgb(90, 190, 90), {0, 0.8f, 0}, {2.6f, 1.8f, 2.6f});
                Shape("Flower", &g, Mesh::Sphere(), Color::Rgb(250, 120, 180), {0.6f, 1.6f, 0}, {0.6f, 0.6f, 0.6f});
                Shape("Flower", &g, Mesh::Sphere(), Color::Rgb(255, 220, 80), {-0.6f, 1.5f, 0.4f}, {0.6f, 0.6f, 0.6f});
              }),
  };
}

GameObject* Gold(GameObject* parent) {
  return Template("Gold", parent, [](GameObject& g) {
    g.tag = RacingTags::GOLD;
    // Flattens the cylinder into a coin. The scale is on the gold object itself, so it also
    // applies to anything put under it.
    g.transform()->localScale = {1.4f, 0.2f, 1.4f};
    g.AddComponent<engine::MeshFilter>()->sharedMesh = Mesh::Cylinder();
    g.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(Color::Rgb(255, 200, 30)));
    auto* trigger = g.AddComponent<engine::SphereCollider>();
    trigger->radius = 0.9f;
    // A trigger reports the contact without pushing back, so gold does not slow a car down.
    trigger->isTrigger = true;
    g.AddComponent<CoinControllerRacing>();
  });
}

std::vector<GameObject*> TrafficCars(GameObject* parent) {
  std::vector<GameObject*> cars;
  const Color colors[] = {Color::Rgb(230, 70, 70), Color::Rgb(70, 130, 230), Color::Rgb(90, 200, 120),
                          Color::Rgb(170, 100, 220)};
  // The colour is copied into the recipe because the array is gone once this function returns.
  for (const Color& color : colors)
    cars.push_back(Template("Traffic_Car", parent, [color](GameObject& car) { BuildCar(car, color); }));
  return cars;
}

std::vector<GameObject*> CarLooks(GameObject* parent) {
  struct Look {
    const char* name;
    Color color;
    int price;
    bool isFree;
  };
  // The returned list keeps this order, so moving a row changes the index of its car.
  const Look looks[] = {{"Sunny", Color::Rgb(255, 210, 40), 0, true},
                        {"Tiger", Color::Rgb(255, 140, 40), 30, false},
                        {"Candy", Color::Rgb(250, 130, 200), 60, false},
                        {"Frog", Color::Rgb(110, 200, 90), 100, false},
                        {"Bubble", Color::Rgb(90, 170, 250), 150, false}};
  std::vector<GameObject*> made;
  for (const Look& look : looks) {
    GameObject* car = GameObject::Create(look.name, parent);
    // These cars are real objects and not recipes, so each one is switched off itself. They get no
    // rigidbody, collider or CarController, being only for show.
    car->SetActive(false);
    car->AddComponent<engine::MeshFilter>()->sharedMesh = CarBodyMesh();
    car->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(look.color));
    CarDetails(car);
    auto* model = car->AddComponent<Kestrum::CharacterRacing>();
    model->characterName = look.name;
    model->price = look.price;
    model->isFree = look.isFree;
    made.push_back(car);
  }
  return made;
}

}  // namespace game::racing_templates
